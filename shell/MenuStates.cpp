// The check marks and visibility of the Scale and Options menus, kept in step with the
// settings.
#include "MainForm.h"
#include "MenuItems.h"

#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

const char* const ScaleItems[13] = {nullptr,      "Scale50",   "Scale100",  "Scale250",  "Scale500",
                                    "Scale1000",  "Scale1500", "Scale2000", "Scale2500", "Scale3000",
                                    "Scale4000",  "Scale5000", "Scale6000"};

struct TSightUnitItem {
    const char* Item;
    std::uint8_t Code;
};
const TSightUnitItem SightUnitItems[] = {{"MRad1", SightUnitMRad}, {"MDot1", SightUnitMDot},
                                         {"IPHY1", SightUnitIPHY}, {"IPHM1", SightUnitIPHM},
                                         {"CPHM1", SightUnitCPHM}, {"MOA1", SightUnitMOA}};

const char* const ColorItems[4] = {"Customcolor1", "Desktopcolors1", "N2Desktopcolors1", "N3Desktopcolors1"};

QAction* CustomItem(const TMainForm& form, int i) {
    return form.Item(("CustClick" + std::to_string(i)).c_str());
}

} // namespace

void TMainForm::UpdateScaleMenu() {
    const bool validScale = SharedState.RangeScale >= 1 && SharedState.RangeScale <= 12;
    const std::string scaleText =
        std::to_string(
            validScale ? SharedState.RangeScaleMax[static_cast<std::size_t>(SharedState.RangeScale)] : 0) +
        (SharedState.RangeInMeters ? " Meters" : " Yards");
    Item("ScaleMeters")->setChecked(SharedState.RangeInMeters);
    Item("ScaleYards")->setChecked(!SharedState.RangeInMeters);
    DesktopSettings.RangeInMetersAtNextStart = SharedState.RangeInMeters;
    for (int s = 1; s <= 12; ++s)
        Item(ScaleItems[s])->setChecked(s == SharedState.RangeScale);
    Item("ScaleFlag")->setText(FromAnsi("&Scale: " + scaleText));
    // The scale and the range unit are part of every trace's change check. With no view
    // open nothing recalculates now, so the next view to open must.
    if (AnyViewOpen()) RecalcTraces();
    else
        SharedState.ResultsStale = 1;
}

void TMainForm::UpdateOptionsMenu() {
    Item("Autorestoredesktop1")->setChecked(DesktopSettings.AutoRestoreDesktop);
    Item("Helpfulhints1")->setChecked(DesktopSettings.ShowHints);
    for (int t = 1; t <= 3; ++t)
        if (SharedState.TraceActive[t] && TraceForms[t]) SetShowHint(TraceForms[t]->Window(), DesktopSettings.ShowHints);
    // The views whose hint switch follows the option, by their open flags.
    for (TViewId id : ViewsInOrder(TViewOrder::Hints))
        if (*ViewRow(id).OpenFlag && Slot(id).Instance) SetShowHint(Slot(id).Instance->Window(), DesktopSettings.ShowHints);

    if (SharedState.MetricUnits) {
        SetCommandEnabled(Item("ScaleMeters"), false);
        SetCommandEnabled(Item("ScaleYards"), false);
        SharedState.RangeInMeters = true;
    } else {
        SetCommandEnabled(Item("ScaleMeters"), true);
        SetCommandEnabled(Item("ScaleYards"), true);
    }
    Item("Metricsystem1")->setChecked(SharedState.MetricUnits);
    Item("Englishsystem1")->setChecked(!SharedState.MetricUnits);

    for (int c = 0; c < 4; ++c) Item(ColorItems[c])->setChecked(c == DesktopSettings.ColorScheme);

    BuildCustomUnitMenu();
    for (const TSightUnitItem& unit : SightUnitItems)
        Item(unit.Item)->setChecked(unit.Code == SharedState.SightAdjUnit);
    if (SharedState.SightAdjUnit == SightUnitCustom) CheckCustomUnitMenu();

    Item("ShowClassicViews1")->setChecked(ViewSettings.ShowClassicViews);
    Item("GraphTraces1")->setVisible(ViewSettings.ShowClassicViews);
    Item("GraphTraces2")->setVisible(ViewSettings.ShowClassicViews);
}

void TMainForm::BuildCustomUnitMenu() {
    for (int i = 1; i <= 10; ++i) {
        CustomItem(*this, i)->setVisible(false);
        CustomItem(*this, i)->setChecked(false);
    }
    Item("CustClickSpacer")->setVisible(false);
    int shown = 0;
    for (int b = 0; b <= ClickUnitsIni.CustSightUnitLast &&
                    b < static_cast<int>(ClickUnitsIni.CustSightUnits.size()) && shown < 10;
         ++b) {
        const TCustSightUnitsRec& unit = ClickUnitsIni.CustSightUnits[static_cast<std::size_t>(b)];
        if (!unit.Show) continue;
        QAction* item = CustomItem(*this, ++shown);
        item->setText(FromAnsi(unit.MenuName));
        item->setProperty("Tag", b);
        item->setVisible(true);
    }
    if (shown > 0) Item("CustClickSpacer")->setVisible(true);
}

bool TMainForm::CheckCustomUnitMenu() {
    for (int i = 1; i <= 10; ++i) {
        QAction* item = CustomItem(*this, i);
        if (item->isVisible() && item->property("Tag").toInt() == ClickUnitsIni.CustSightIndex) {
            item->setChecked(true);
            return true;
        }
    }
    return false;
}
