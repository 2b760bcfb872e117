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

const char* const ScaleItems[13] = {nullptr,      "Scale50",   "Scale100",  "Scale250",  "Scale500",
                                    "Scale1000",  "Scale1500", "Scale2000", "Scale2500", "Scale3000",
                                    "Scale4000",  "Scale5000", "Scale6000"};

const char* const ColorItems[4] = {"Customcolor1", "Desktopcolors1", "N2Desktopcolors1", "N3Desktopcolors1"};

QAction* CustomItem(const TMainForm& form, int i) {
    return form.Item(("CustClick" + std::to_string(i)).c_str());
}

} // namespace

void TMainSettingsMenus::ConnectItems() {
    for (int s = 1; s <= 12; ++s) OnClick(form_.Item(ScaleItems[s]), [this, s] { ScaleClick(s); });
    for (int c = 1; c < 4; ++c) OnClick(form_.Item(ColorItems[c]), [this, c] { DesktopColorsClick(c); });
    for (std::size_t u = 0; u < BuiltInSightUnitCount; ++u)
        OnClick(form_.Item(SightUnits[u].MenuItem), [this, code = SightUnits[u].Code] { SightUnitClick(code); });
    for (int k = 1; k <= 10; ++k) OnClick(CustomItem(form_, k), [this, k] { CustClickClick(k); });
    const std::pair<const char*, void (TMainSettingsMenus::*)()> Commands[] = {
        {"ScaleMeters", &TMainSettingsMenus::ScaleMetersClick},
        {"ScaleYards", &TMainSettingsMenus::ScaleYardsClick},
        {"Metricsystem1", &TMainSettingsMenus::Metricsystem1Click},
        {"Englishsystem1", &TMainSettingsMenus::Englishsystem1Click},
        {"Customcolor1", &TMainSettingsMenus::Customcolor1Click},
        {"PrintingOptions1", &TMainSettingsMenus::PrintingOptions1Click},
        {"Autorestoredesktop1", &TMainSettingsMenus::Autorestoredesktop1Click},
        {"Helpfulhints1", &TMainSettingsMenus::Helpfulhints1Click},
        {"ShowClassicViews1", &TMainSettingsMenus::ShowClassicViews1Click},
        {"CustomClicks1", &TMainSettingsMenus::CustomClicks1Click},
    };
    for (const auto& [name, command] : Commands)
        OnClick(form_.Item(name), [this, command = command] { (this->*command)(); });
}

void TMainSettingsMenus::UpdateScaleMenu() {
    const bool validScale = SharedState.RangeScale >= 1 && SharedState.RangeScale <= 12;
    const std::string scaleText =
        std::to_string(
            validScale ? SharedState.RangeScaleMax[static_cast<std::size_t>(SharedState.RangeScale)] : 0) +
        (SharedState.RangeInMeters ? " Meters" : " Yards");
    form_.Item("ScaleMeters")->setChecked(SharedState.RangeInMeters);
    form_.Item("ScaleYards")->setChecked(!SharedState.RangeInMeters);
    DesktopSettings.RangeInMetersAtNextStart = SharedState.RangeInMeters;
    for (int s = 1; s <= 12; ++s)
        form_.Item(ScaleItems[s])->setChecked(s == SharedState.RangeScale);
    form_.Item("ScaleFlag")->setText(FromAnsi("&Scale: " + scaleText));
    // The scale and the range unit are part of every trace's change check. With no view
    // open nothing recalculates now, so the next view to open must.
    if (form_.AnyViewOpen()) form_.RecalcTraces();
    else
        SharedState.ResultsStale = 1;
}

void TMainSettingsMenus::UpdateOptionsMenu() {
    form_.Item("Autorestoredesktop1")->setChecked(DesktopSettings.AutoRestoreDesktop);
    form_.Item("Helpfulhints1")->setChecked(DesktopSettings.ShowHints);
    for (int t = 1; t <= 3; ++t)
        if (SharedState.TraceActive[t] && TraceForms[t]) SetShowHint(TraceForms[t]->Window(), DesktopSettings.ShowHints);
    // The views whose hint switch follows the option, by their open flags.
    for (TViewId id : ViewsInOrder(TViewOrder::Hints))
        if (TViewForm* view = form_.ViewInstance(id); view && *ViewRow(id).OpenFlag)
            SetShowHint(view->Window(), DesktopSettings.ShowHints);

    if (SharedState.MetricUnits) {
        SetCommandEnabled(form_.Item("ScaleMeters"), false);
        SetCommandEnabled(form_.Item("ScaleYards"), false);
        SharedState.RangeInMeters = true;
    } else {
        SetCommandEnabled(form_.Item("ScaleMeters"), true);
        SetCommandEnabled(form_.Item("ScaleYards"), true);
    }
    form_.Item("Metricsystem1")->setChecked(SharedState.MetricUnits);
    form_.Item("Englishsystem1")->setChecked(!SharedState.MetricUnits);

    for (int c = 0; c < 4; ++c) form_.Item(ColorItems[c])->setChecked(c == DesktopSettings.ColorScheme);

    BuildCustomUnitMenu();
    for (std::size_t u = 0; u < BuiltInSightUnitCount; ++u)
        form_.Item(SightUnits[u].MenuItem)->setChecked(SightUnits[u].Code == SharedState.SightAdjUnit);
    if (SharedState.SightAdjUnit == SightUnitCustom) CheckCustomUnitMenu();

    form_.Item("ShowClassicViews1")->setChecked(ViewSettings.ShowClassicViews);
    form_.Item("GraphTraces1")->setVisible(ViewSettings.ShowClassicViews);
    form_.Item("GraphTraces2")->setVisible(ViewSettings.ShowClassicViews);
}

void TMainSettingsMenus::BuildCustomUnitMenu() {
    for (int i = 1; i <= 10; ++i) {
        CustomItem(form_, i)->setVisible(false);
        CustomItem(form_, i)->setChecked(false);
    }
    form_.Item("CustClickSpacer")->setVisible(false);
    int shown = 0;
    for (int b = 0; b <= ClickUnitsIni.CustSightUnitLast &&
                    b < static_cast<int>(ClickUnitsIni.CustSightUnits.size()) && shown < 10;
         ++b) {
        const TCustSightUnitsRec& unit = ClickUnitsIni.CustSightUnits[static_cast<std::size_t>(b)];
        if (!unit.Show) continue;
        QAction* item = CustomItem(form_, ++shown);
        item->setText(FromAnsi(unit.MenuName));
        item->setProperty("Tag", b);
        item->setVisible(true);
    }
    if (shown > 0) form_.Item("CustClickSpacer")->setVisible(true);
}

bool TMainSettingsMenus::CheckCustomUnitMenu() {
    for (int i = 1; i <= 10; ++i) {
        QAction* item = CustomItem(form_, i);
        if (item->isVisible() && item->property("Tag").toInt() == ClickUnitsIni.CustSightIndex) {
            item->setChecked(true);
            return true;
        }
    }
    return false;
}
