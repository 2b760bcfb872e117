// The items of the Scale and Options menus: their commands, and their check marks and
// visibility kept in step with the settings.
#include "MainSettingsMenus.h"

#include "MainForm.h"
#include "MenuItems.h"

#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/SightUnits.h"
#include "core/ViewState.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

} // namespace

void TMainSettingsMenus::ConnectItems(const TSettingsMenuItems& items) {
    items_ = items;
    for (int s = 1; s <= 12; ++s) OnClick(items_.Scales[static_cast<std::size_t>(s)], [this, s] { ScaleClick(s); });
    for (int c = 1; c < 4; ++c) OnClick(items_.Colors[static_cast<std::size_t>(c)], [this, c] { DesktopColorsClick(c); });
    for (std::size_t u = 0; u < BuiltInSightUnitCount; ++u)
        OnClick(items_.SightUnitItems[u], [this, code = SightUnits[u].Code] { SightUnitClick(code); });
    for (int k = 1; k <= 10; ++k) OnClick(items_.CustClicks[static_cast<std::size_t>(k)], [this, k] { CustClickClick(k); });
    const std::pair<QAction*, void (TMainSettingsMenus::*)()> Commands[] = {
        {items_.ScaleMeters, &TMainSettingsMenus::ScaleMetersClick},
        {items_.ScaleYards, &TMainSettingsMenus::ScaleYardsClick},
        {items_.Metricsystem1, &TMainSettingsMenus::Metricsystem1Click},
        {items_.Englishsystem1, &TMainSettingsMenus::Englishsystem1Click},
        {items_.Colors[0], &TMainSettingsMenus::Customcolor1Click},
        {items_.PrintingOptions1, &TMainSettingsMenus::PrintingOptions1Click},
        {items_.Autorestoredesktop1, &TMainSettingsMenus::Autorestoredesktop1Click},
        {items_.Helpfulhints1, &TMainSettingsMenus::Helpfulhints1Click},
        {items_.ShowClassicViews1, &TMainSettingsMenus::ShowClassicViews1Click},
        {items_.CustomClicks1, &TMainSettingsMenus::CustomClicks1Click},
    };
    for (const auto& [item, command] : Commands)
        OnClick(item, [this, command = command] { (this->*command)(); });
}

void TMainSettingsMenus::UpdateScaleMenu() {
    const bool validScale = SharedState.RangeScale >= 1 && SharedState.RangeScale <= 12;
    const std::string scaleText =
        std::to_string(
            validScale ? SharedState.RangeScaleMax[static_cast<std::size_t>(SharedState.RangeScale)] : 0) +
        (SharedState.RangeInMeters ? " Meters" : " Yards");
    items_.ScaleMeters->setChecked(SharedState.RangeInMeters);
    items_.ScaleYards->setChecked(!SharedState.RangeInMeters);
    DesktopSettings.RangeInMetersAtNextStart = SharedState.RangeInMeters;
    for (int s = 1; s <= 12; ++s)
        items_.Scales[static_cast<std::size_t>(s)]->setChecked(s == SharedState.RangeScale);
    items_.ScaleFlag->setText(FromAnsi("&Scale: " + scaleText));
    // The scale and the range unit are part of every trace's change check. With no view
    // open nothing recalculates now, so the next view to open must.
    if (form_.AnyViewOpen()) form_.RecalcTraces();
    else
        SharedState.ResultsStale = 1;
}

void TMainSettingsMenus::UpdateOptionsMenu() {
    items_.Autorestoredesktop1->setChecked(DesktopSettings.AutoRestoreDesktop);
    items_.Helpfulhints1->setChecked(DesktopSettings.ShowHints);
    for (int t = 1; t <= 3; ++t)
        if (SharedState.TraceActive[t] && TraceForms[t]) SetShowHint(TraceForms[t]->Window(), DesktopSettings.ShowHints);
    // The views whose hint switch follows the option, by their open flags.
    for (TViewId id : ViewsInOrder(TViewOrder::Hints))
        if (TViewForm* view = form_.ViewInstance(id); view && *ViewRow(id).OpenFlag)
            SetShowHint(view->Window(), DesktopSettings.ShowHints);

    if (SharedState.MetricUnits) {
        SetCommandEnabled(items_.ScaleMeters, false);
        SetCommandEnabled(items_.ScaleYards, false);
        SharedState.RangeInMeters = true;
    } else {
        SetCommandEnabled(items_.ScaleMeters, true);
        SetCommandEnabled(items_.ScaleYards, true);
    }
    items_.Metricsystem1->setChecked(SharedState.MetricUnits);
    items_.Englishsystem1->setChecked(!SharedState.MetricUnits);

    for (int c = 0; c < 4; ++c) items_.Colors[static_cast<std::size_t>(c)]->setChecked(c == DesktopSettings.ColorScheme);

    BuildCustomUnitMenu();
    for (std::size_t u = 0; u < BuiltInSightUnitCount; ++u)
        items_.SightUnitItems[u]->setChecked(SightUnits[u].Code == SharedState.SightAdjUnit);
    if (SharedState.SightAdjUnit == SightUnitCustom) CheckCustomUnitMenu();

    items_.ShowClassicViews1->setChecked(ViewSettings.ShowClassicViews);
    form_.ViewItem(TViewId::ClassicGraph)->setVisible(ViewSettings.ShowClassicViews);
    form_.WindowItem(TViewId::ClassicGraph)->setVisible(ViewSettings.ShowClassicViews);
}

void TMainSettingsMenus::BuildCustomUnitMenu() {
    for (int i = 1; i <= 10; ++i) {
        items_.CustClicks[static_cast<std::size_t>(i)]->setVisible(false);
        items_.CustClicks[static_cast<std::size_t>(i)]->setChecked(false);
    }
    items_.CustClickSpacer->setVisible(false);
    int shown = 0;
    for (int b = 0; b <= ClickUnitsIni.CustSightUnitLast &&
                    b < static_cast<int>(ClickUnitsIni.CustSightUnits.size()) && shown < 10;
         ++b) {
        const TCustSightUnitsRec& unit = ClickUnitsIni.CustSightUnits[static_cast<std::size_t>(b)];
        if (!unit.Show) continue;
        QAction* item = items_.CustClicks[static_cast<std::size_t>(++shown)];
        item->setText(FromAnsi(unit.MenuName));
        item->setProperty("Tag", b);
        item->setVisible(true);
    }
    if (shown > 0) items_.CustClickSpacer->setVisible(true);
}

bool TMainSettingsMenus::CheckCustomUnitMenu() {
    for (int i = 1; i <= 10; ++i) {
        QAction* item = items_.CustClicks[static_cast<std::size_t>(i)];
        if (item->isVisible() && item->property("Tag").toInt() == ClickUnitsIni.CustSightIndex) {
            item->setChecked(true);
            return true;
        }
    }
    return false;
}
