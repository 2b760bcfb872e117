// The Explore window's popup menus: the options (target and trace colours, the update
// delay) and the right-click menus of the windage, target-size and strike-radius
// controls and of the two range bars, each of which sets a value in one step.
#include "TravisorForm.h"

#include "core/ViewSettings.h"
#include "platform/Colors.h"
#include "platform/HelpContext.h"
#include "platform/UpDown.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>

namespace {

constexpr THelpContext HelpContextExplore = 132_help;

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

struct TPositionItem {
    const char *Name, *Caption;
    int Position;
};
const TPositionItem WindageItems[] = {
    {"SetwindagetoL50Click", "Set windage to -50.0", -450}, {"SetwindagetoL20Click", "Set windage to -20.0", -300},
    {"SetwindagetoL10Click", "Set windage to -10.0", -200}, {"SetwindagetoL5Click", "Set windage to -5.0", -100},
    {"SetwindagetoL2Click", "Set windage to -2.0", -40},    {"SetwindagetoL1Click", "Set windage to -1.0", -20},
    {"SetwindagetoZeroClick", "Set windage to -zero-", 0},  {"SetwindagetoR1Click", "Set windage to 1.0", 20},
    {"SetwindagetoR2Click", "Set windage to 2.0", 40},      {"SetwindagetoR5Click", "Set windage to 5.0", 100},
    {"SetwindagetoR10Click", "Set windage to 10.0", 200},   {"SetwindagetoR20Click", "Set windage to 20.0", 300},
    {"SetwindagetoR50Click", "Set windage to 50.0", 450}};
const TPositionItem TargetSizeItems[] = {
    {"SetTargetSizeTo5Click", "Set target size to 5", 0},          {"SettargetsizeTo10Click", "Set target size to 10", 1},
    {"SetTargetSizeTo25Click", "Set target size to 25", 4},        {"SettargetsizeTo50Click", "Set target size to 50", 6},
    {"SetTargetSizeTo100Click", "Set target size to 100", 8},      {"SetTargetSizeTo250Click", "Set target size to 250", 12},
    {"SettargetsizeTo500Click", "Set target size to 500", 15},     {"SetTargetSizeTo1000Click", "Set target size to 1,000", 17},
    {"SetTargetSizeTo10000Click", "Set target size to 10,000", 23}};
const TPositionItem StrikeItems[] = {
    {"Setstrikeradiusto025MOA1Click", "Set strike radius to 0.25", 5},
    {"Setstrikeradiusto05MOA1Click", "Set strike radius to 0.50", 10},
    {"Setstrikeradiusto10MOA1Click", "Set strike radius to 1.00", 20},
    {"Setstrikeradiusto20MOA1Click", "Set strike radius to 2.00", 40},
    {"Setstrikeradiusto50MOA1Click", "Set strike radius to 5.00", 75},
    {"Setstrikeradiusto100MOA1Click", "Set strike radius to 10.0", 95},
    {"Setstrikeradiusto200MOA1Click", "Set strike radius to 20.0", 105},
    {"Setstrikeradiusto500MOA1Click", "Set strike radius to 50.0", 135},
    {"Setstrikeradiusto750MOA1Click", "Set strike radius to 75.0", 160}};

QAction* Item(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    SetHelpContext(a, HelpContextExplore);
    return a;
}

QMenu* Menu(QWidget* owner, const char* name) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(name);
    return menu;
}

// The menu pops up on a right click of each control.
void AttachMenu(QMenu* menu, std::initializer_list<QWidget*> controls) {
    for (QWidget* w : controls) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, menu,
                         [menu, w](const QPoint& at) { menu->popup(w->mapToGlobal(at)); });
    }
}

} // namespace

void TTravisorForm::BuildPopups() {
    NewOptionMenu();
    connect(Item(PopupMenuOptions, "SetTargetcolor1", "&Set Target color"), &QAction::triggered, this,
            [this] { ChooseTargetColor(); });
    const TTraceColorMenu traceColors =
        AddTraceColorMenu(PopupMenuOptions, "UseGraphDispayscolors1", "&Use Graph Dispay's colors");
    UseGraphDispayscolors1 = traceColors.UseGraphColors;
    connect(UseGraphDispayscolors1, &QAction::triggered, this, [this] {
        ViewSettings.TravisorUseGraphColors = !ViewSettings.TravisorUseGraphColors;
        Rebuild();
    });
    for (int t = 1; t <= 3; ++t)
        connect(traceColors.Traces[static_cast<std::size_t>(t)], &QAction::triggered, this,
                [this, t] { ChooseTraceColor(t); });
    QMenu* delays = PopupMenuOptions->addMenu("&Update delay");
    for (std::size_t i = 0; i < DelayItems.size(); ++i) {
        const TDelayItem& d = DelayTable[i];
        DelayItems[i] = Item(delays, d.Name, d.Caption);
        DelayItems[i]->setCheckable(true);
        connect(DelayItems[i], &QAction::triggered, this,
                [delay = d.Delay] { ViewSettings.TravisorUpdateDelay = delay; });
    }

    PopupMenuResetWindage = Menu(this, "PopupMenuResetWindage");
    for (const TPositionItem& w : WindageItems)
        connect(Item(PopupMenuResetWindage, w.Name, w.Caption), &QAction::triggered, this,
                [this, p = w.Position] { SetWindage(p); });
    AttachMenu(PopupMenuResetWindage, {UpDownWindAdj, EditWindageAdj});

    PopupMenuResetTargetMagnify = Menu(this, "PopupMenuResetTargetMagnify");
    connect(Item(PopupMenuResetTargetMagnify, "Autosettargetsize1Click", "Auto set target size"), &QAction::triggered,
            this, [this] {
                TravisorLastScaleMax = 0;
                CalcAtNextTick();
            });
    for (const TPositionItem& s : TargetSizeItems)
        connect(Item(PopupMenuResetTargetMagnify, s.Name, s.Caption), &QAction::triggered, this,
                [this, p = s.Position] { SetTargetSize(p); });
    AttachMenu(PopupMenuResetTargetMagnify, {UpDownTargetSize, EditMagTarget});

    PopupMenuResetStrikeArea = Menu(this, "PopupMenuResetStrikeArea");
    for (const TPositionItem& s : StrikeItems)
        connect(Item(PopupMenuResetStrikeArea, s.Name, s.Caption), &QAction::triggered, this,
                [this, p = s.Position] { SetStrikeRadius(p); });
    AttachMenu(PopupMenuResetStrikeArea, {UpDownAreaSize, EditAreaSize});

    PopupMenuSetZeroToTarge = Menu(this, "PopupMenuSetZeroToTarge");
    SetZeroedrangetoTargetsrange1 = Item(PopupMenuSetZeroToTarge, "SetZeroedrangetoTargetsrange1",
                                         "Set Zeroed range to Target's range");
    connect(SetZeroedrangetoTargetsrange1, &QAction::triggered, this, [this] {
        // The zeroed-range handling runs once, for one trace or every locked one.
        {
            const QSignalBlocker block(TrackBarZeroedRange);
            TrackBarZeroedRange->setValue(TrackBarTargetRange->value());
        }
        TrackBarZeroedRangeChange();
        CalcAtNextTick();
    });
    connect(PopupMenuSetZeroToTarge, &QMenu::aboutToShow, this,
            [this] { SetZeroedrangetoTargetsrange1->setVisible(DisplayTab() == "Target"); });
    AttachMenu(PopupMenuSetZeroToTarge, {TrackBarZeroedRange});

    PopupMenuSetTargetToZero = Menu(this, "PopupMenuSetTargetToZero");
    connect(Item(PopupMenuSetTargetToZero, "SetTargetsrangetoZeroedrange1", "Set Target's range to Zeroed range"),
            &QAction::triggered, this, [this] {
                {
                    const QSignalBlocker block(TrackBarTargetRange);
                    TrackBarTargetRange->setValue(TrackBarZeroedRange->value());
                }
                TrackBarTargetRangeChange();
                CalcAtNextTick();
            });
    AttachMenu(PopupMenuSetTargetToZero, {TrackBarTargetRange});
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

void TTravisorForm::SetWindage(int position) {
    ViewSettings.TravisorWindageAdj = position;
    UpDownWindAdj->SetPosition(position);
    ShowTargetTexts();
    CalcAtNextTick();
}

void TTravisorForm::SetTargetSize(int position) {
    UpDownTargetSize->SetPosition(position);
    ViewSettings.TravisorTargetSize = position;
    ShowTargetTexts();
    TargetBitmapW = 0;
    CalcAtNextTick();
}

void TTravisorForm::SetStrikeRadius(int position) {
    UpDownAreaSize->SetPosition(position);
    ViewSettings.TravisorStrikeRadius = position;
    ShowTargetTexts();
    CalcAtNextTick();
}

void TTravisorForm::ChooseTargetColor() {
    QColor colour = ColorToQColor(ViewSettings.TravisorColors[4]);
    if (!AskColor(ViewHost().DialogOwner(), colour)) return;
    ViewSettings.TravisorColors[4] = QColorToColor(colour, ViewSettings.TravisorColors[4]);
    TargetBitmapW = 0;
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
