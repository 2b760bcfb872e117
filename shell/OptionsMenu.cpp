// The option toggles, colour presets and sight-adjust units of the Options menu.
#include "MainSettingsMenus.h"

#include "MainForm.h"
#include "ViewColors.h"

#include "core/DesktopSettings.h"
#include "core/FieldLimits.h"
#include "core/Host.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Colors.h"

#include <QAction>

namespace {

// The window colours of one desktop preset: the frame, the views, the trace windows,
// the edit boxes and the edit being edited.
struct TColorPreset {
    TColor frame, views, trace, editBox, activeEdit;
};
const TColorPreset ColorPresets[4] = {
    {},
    {clBtnShadow, clBtnFace, clWindow, clWindow, clAqua},
    {clBtnShadow, clBtnFace, clBtnFace, clWindow, clWindow},
    {clBtnFace, clBtnShadow, clBtnShadow, clWindow, clWindow},
};

} // namespace

void TMainSettingsMenus::Autorestoredesktop1Click() {
    form_.FocusTmpPanelAndWait();
    DesktopSettings.AutoRestoreDesktop = !DesktopSettings.AutoRestoreDesktop;
    UpdateOptionsMenu();
}

void TMainSettingsMenus::Helpfulhints1Click() {
    form_.FocusTmpPanelAndWait();
    DesktopSettings.ShowHints = !DesktopSettings.ShowHints;
    UpdateOptionsMenu();
}

void TMainSettingsMenus::ShowClassicViews1Click() {
    if (form_.ViewIsOpen(TViewId::ClassicGraph) && ViewSettings.ShowClassicViews) {
        Host().MessageDlg("The Graph Trace (classic) display is open and must first be closed.", TMsgDlgType::mtError,
                          mbOK);
        return;
    }
    form_.FocusTmpPanelAndWait();
    ViewSettings.ShowClassicViews = !ViewSettings.ShowClassicViews;
    UpdateOptionsMenu();
}

void TMainSettingsMenus::DesktopColorsClick(int scheme) {
    form_.FocusTmpPanelAndWait();
    const TColorPreset& p = ColorPresets[scheme];
    DesktopSettings.FrameWindowColor = p.frame;
    DesktopSettings.ChartWindowColor = DesktopSettings.ExamineWindowColor = ViewSettings.TravisorWindowColor = DesktopSettings.GraphWindowColor =
        DesktopSettings.AmmoDataWindowColor = DesktopSettings.ReportWindowColor = p.views;
    DesktopSettings.TraceWindowColor = p.trace;
    DesktopSettings.EditBoxColor = p.editBox;
    DesktopSettings.ActiveEditColor = p.activeEdit;
    ApplyColorsToViews();
    DesktopSettings.ColorScheme = scheme;
    UpdateOptionsMenu();
}

void TMainSettingsMenus::SightUnitClick(std::uint8_t code) {
    form_.FocusTmpPanelAndWait();
    SharedState.SightAdjUnit = code;
    SightUnitChanged();
    UpdateOptionsMenu();
}

void TMainSettingsMenus::CustClickClick(int item) {
    form_.FocusTmpPanelAndWait();
    SharedState.SightAdjUnit = SightUnitCustom;
    const int b = items_.CustClicks[static_cast<std::size_t>(item)]->property("Tag").toInt();
    ClickUnitsIni.CustSightSymbol = ClickUnitsIni.CustSightUnits[static_cast<std::size_t>(b)].Symbol;
    WriteLastClickUnit();
    SightUnitChanged();
    UpdateOptionsMenu();
}

void TMainSettingsMenus::SightUnitChanged() {
    SelectSightUnit();
    for (int t = 1; t <= 3; ++t)
        if (SharedState.TraceActive[t] && TraceForms[t]) TraceForms[t]->ApplySightUnit();
    for (TViewId id : ViewsInOrder(TViewOrder::SightUnit))
        if (TViewForm* view = form_.View(id)) view->SightUnitChanged();
    // Angles are shown in the new unit; a view opened later must not show them in the old one.
    if (!form_.AnyViewOpen()) SharedState.ResultsStale = 1;
}
