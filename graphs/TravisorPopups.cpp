// The Explore window's option menu: the target and trace colours and the update delay.
// The right-click menus of the target's up-downs and of the two range bars are their
// parts' own; they are made here, after the controls.
#include "TravisorForm.h"

#include "TravisorControls.h"

#include "core/ViewSettings.h"
#include "platform/Colors.h"

#include <QAction>
#include <QMenu>

namespace {

struct TDelayItem {
    const char *Name, *Caption;
    int Delay;
};
const TDelayItem DelayTable[6] = {{"Delayof005seconds1", "Delay of 0.05 &seconds", 50},
                                  {"Delayof01seconds1", "Delay of &0.1 seconds", 100},
                                  {"Delayof025seconds1", "Delay of 0.&25 seconds", 250},
                                  {"Delayof05seconds1", "Delay of 0.&5 seconds", 500},
                                  {"Delayof075seconds1", "Delay of 0.&75 seconds", 750},
                                  {"Delayof1second1", "Delay of &1 second", 1000}};

} // namespace

void TTravisorForm::BuildPopups() {
    QMenu* options = NewOptionMenu();
    connect(NewMenuItem(options, "SetTargetcolor1", "&Set Target color"), &QAction::triggered, this,
            [this] { ChooseTargetColor(); });
    const TTraceColorMenu traceColors =
        AddTraceColorMenu(options, "UseGraphDispayscolors1", "&Use Graph Dispay's colors");
    UseGraphDispayscolors1 = traceColors.UseGraphColors;
    connect(UseGraphDispayscolors1, &QAction::triggered, this, [this] {
        ViewSettings.TravisorUseGraphColors = !ViewSettings.TravisorUseGraphColors;
        Rebuild();
    });
    for (int t = 1; t <= 3; ++t)
        connect(traceColors.Traces[static_cast<std::size_t>(t)], &QAction::triggered, this,
                [this, t] { ChooseTraceColor(t); });
    QMenu* delays = options->addMenu("&Update delay");
    for (std::size_t i = 0; i < DelayItems.size(); ++i) {
        const TDelayItem& d = DelayTable[i];
        DelayItems[i] = NewMenuItem(delays, d.Name, d.Caption);
        DelayItems[i]->setCheckable(true);
        connect(DelayItems[i], &QAction::triggered, this,
                [delay = d.Delay] { ViewSettings.TravisorUpdateDelay = delay; });
    }

    target_.BuildPopups();
    sliders_.BuildPopups();
}

void TTravisorForm::PopupMenuOptionsPopup() {
    for (QAction* item : DelayItems) item->setChecked(false);
    std::size_t chosen = 2;
    bool known = false;
    for (std::size_t i = 0; i < DelayItems.size(); ++i)
        if (DelayTable[i].Delay == ViewSettings.TravisorUpdateDelay) chosen = i, known = true;
    if (!known) ViewSettings.TravisorUpdateDelay = 250;
    DelayItems[chosen]->setChecked(true);
    UseGraphDispayscolors1->setChecked(ViewSettings.TravisorUseGraphColors);
}

void TTravisorForm::ChooseTargetColor() {
    QColor colour = ColorToQColor(ViewSettings.TravisorColors[4]);
    if (!AskColor(ViewHost().DialogOwner(), colour)) return;
    ViewSettings.TravisorColors[4] = QColorToColor(colour, ViewSettings.TravisorColors[4]);
    target_.Invalidate();
    Rebuild();
}

void TTravisorForm::ChooseTraceColor(int t) {
    const auto i = static_cast<std::size_t>(t);
    QColor colour = ColorToQColor(ViewSettings.TravisorColors[i]);
    if (!AskColor(ViewHost().DialogOwner(), colour)) return;
    ViewSettings.TravisorUseGraphColors = false;
    ViewSettings.TravisorColors[i] = QColorToColor(colour, ViewSettings.TravisorColors[i]);
    Rebuild();
}
