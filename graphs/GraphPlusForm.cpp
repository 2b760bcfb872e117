// The window of the chart graph: its controls, settings, lifecycle, the entry points of
// the main window, the option menu and the control handlers; the series, the cursor with
// its grid and the printing are its parts.
#include "GraphPlusForm.h"
#include "GraphPlusTexts.h"

#include "GraphPlusOptions.h"
#include "core/Constants.h"
#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/RangeSlider.h"
#include "platform/ShowModal.h"
#include "platform/SpeedButtons.h"
#include "platform/TextFit.h"
#include "shell/ViewColors.h"
#include "shell/WindowBounds.h"
#include "views/FrozenGrid.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr THelpContext HelpContextGraphPlus = 149_help;
constexpr THelpContext HelpContextHelpButton = 145_help;

QAction* MenuItem(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(true);
    return a;
}

// RefreshView compares this count with the number of series on the chart, and TracesChanged closes
// the view when it is 0. With traces 1 and 3 open it gives 2, so it tells how many are open but
// not which.
int OpenTraceCount(const TResultData& data) {
    int n = 0;
    for (int t = 1; t <= 3; ++t) n += data.Open(t) ? 1 : 0;
    return n;
}

} // namespace

TfrmGraphPlus::TfrmGraphPlus(TViewHost& host, QWidget* parent)
    : TChartView(TViewId::GraphPlus, host, parent, QSize(600, 500)) {
    setObjectName("frmGraphPlus");
    setWindowTitle("Graph Traces");
    setFont(ArialFont(13));
    SetHelpContext(this, HelpContextGraphPlus);
    BuildLayout();
    BuildOptionMenu();
    // The strip is empty here, so its index is -1 and RebuildTabs moves it to tab 0. The guard
    // inside RebuildTabs keeps the signals of the new tabs from starting a build before there is a
    // record to draw.
    RebuildTabs(true);
    resize(701, 536);

    // FormCreate.
    ViewState.GraphPlusOpen = false;
    {
        // The saved setting is put back after CloseGrid, because RestoreView still needs it on the
        // first activation to decide whether the cursor returns.
        const bool cursorOn = ViewSettings.GraphPlusSettings.CursorOn;
        cursor_.CloseGrid();
        ViewSettings.GraphPlusSettings.CursorOn = cursorOn;
    }
    series_.Chart()->RemoveAllSeries();
}

TfrmGraphPlus::~TfrmGraphPlus() = default;

void TfrmGraphPlus::BuildLayout() {
    QWidget* pnlTopBase = NewPanel(this, "pnlTopBase");
    QHBoxLayout* top = BuildToolStrip(pnlTopBase, true, TPrintClick::Waits);
    QToolButton* help = AddHelpButton(top, "btnHelpGraphPlus", HelpContextGraphPlus);
    SetHelpContext(help, HelpContextHelpButton);
    cbMachNumberList = new QComboBox(pnlTopBase);
    cbMachNumberList->setObjectName("cbMachNumberList");
    cbMachNumberList->setToolTip("Show Mach bars on graph");
    cbMachNumberList->setMaxVisibleItems(14);
    cbMachNumberList->addItem("No Mach bars");
    // Entry 0 means no bars, and entries 1 to 16 stand for Mach 0.5 to 2.0: i = 5 gives 0 and 5,
    // "Mach 0.5 bars", and i = 20 gives 2 and 0, "Mach 2.0 bars". StoreOptions turns the index
    // back into the number, so the two must change together.
    for (int i = 5; i <= 20; ++i) cbMachNumberList->addItem(QString("Mach %1.%2 bars").arg(i / 10).arg(i % 10));
    top->addSpacing(12);
    top->addWidget(cbMachNumberList);
    top->addSpacing(12);
    cursor_.BuildFinePosition(pnlTopBase, top);
    top->addStretch(1);

    QWidget* pnlClientBase = NewPanel(this, "pnlClientBase");
    TChart* chart = series_.BuildChart(pnlClientBase);
    QWidget* plot = chart->PlotWidget();
    // The plot can change size while the window does not, as when the grid under it opens, so its
    // own resize events are watched to place the controls lying on it.
    plot->installEventFilter(this);
    cursor_.BuildPlotButtons(plot);
    cbSightAdjUnits = new QCheckBox(plot);
    cbSightAdjUnits->setObjectName("cbSightAdjUnits");
    // It sits on the chart in the chart's colour: a button fills itself with the button
    // colour otherwise, a light patch on a dark chart.
    cbSightAdjUnits->setBackgroundRole(QPalette::Window);
    cbSightAdjUnits->setAutoFillBackground(true);
    auto* client = new QVBoxLayout(pnlClientBase);
    client->setContentsMargins(0, 0, 0, 0);
    client->addWidget(chart);

    QWidget* pnlClientBaseBottom = NewPanel(this, "pnlClientBaseBottom");
    AdvSmoothScrollBar1 = new TRangeSlider(pnlClientBaseBottom);
    AdvSmoothScrollBar1->setObjectName("AdvSmoothScrollBar1");
    QWidget* grid = cursor_.BuildGrid(pnlClientBaseBottom);
    auto* bottomOfChart = new QVBoxLayout(pnlClientBaseBottom);
    bottomOfChart->setContentsMargins(0, 1, 0, 1);
    bottomOfChart->setSpacing(2);
    bottomOfChart->addWidget(AdvSmoothScrollBar1);
    bottomOfChart->addWidget(grid, 1);

    QWidget* pnlBottomBase = NewPanel(this, "pnlBottomBase");
    auto* label = new QLabel("X-Axis:", pnlBottomBase);
    label->setObjectName("Label1");
    label->setToolTip("X-Axis can be Range or T.O.F");
    cbXaxisType = new QComboBox(pnlBottomBase);
    cbXaxisType->setObjectName("cbXaxisType");
    cbXaxisType->setToolTip("Select X-Axis of Range or T.O.F");
    cbXaxisType->addItems({"Range", "T.O.F."});
    // The filter swallows the keys typed into this list; see eventFilter.
    cbXaxisType->installEventFilter(this);
    TabSet1 = new QTabBar(pnlBottomBase);
    TabSet1->setObjectName("TabSet1");
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setDrawBase(false);
    TabSet1->setExpanding(false);
    // Nine tabs beside the buttons: with the style's wide padding the last ones would hide
    // behind scroll arrows at the default size.
    UseCompactTabs(TabSet1);
    auto* bottom = new QHBoxLayout(pnlBottomBase);
    bottom->setContentsMargins(4, 0, 4, 2);
    bottom->addWidget(label);
    bottom->addWidget(cbXaxisType);
    bottom->addWidget(TabSet1, 1, Qt::AlignTop);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(pnlTopBase);
    form->addWidget(pnlClientBase, 1);
    form->addWidget(pnlClientBaseBottom);
    form->addWidget(pnlBottomBase);

    NewUpdatePopup(*this);

    // The signals are connected after the lists are filled, because the first item added to a
    // combo box already changes its index. Later changes made by code are held off by updating_ in
    // the handlers.
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(); });
    // The activated signal comes only from a choice by the user, so UpdateControls can set the
    // index without switching the cursor off. The Mach list uses currentIndexChanged, which also
    // fires when code sets the index, and its handler relies on updating_.
    connect(cbXaxisType, &QComboBox::activated, this, [this] { cbXaxisTypeClick(); });
    connect(cbMachNumberList, &QComboBox::currentIndexChanged, this, [this] { cbMachNumberListChange(); });
    connect(cbSightAdjUnits, &QCheckBox::clicked, this, [this] { cbSightAdjUnitsClick(); });
    connect(AdvSmoothScrollBar1, &TRangeSlider::Changed, this, [this] { SliderChanged(); });
    connect(chart, &TChart::LegendClicked, this, [this] { LegendClick(); });
}

void TfrmGraphPlus::BuildOptionMenu() {
    QMenu* options = NewOptionMenu();
    QAction* colorOptions = options->addAction("&Color options...");
    colorOptions->setObjectName("ColorOptions1");
    QMenu* cursor = options->addMenu("C&usor line width");
    CursorWide = MenuItem(cursor, "CursorWide", "&Wide");
    CursorMedium = MenuItem(cursor, "CursorMedium", "&Medium");
    CursorThin = MenuItem(cursor, "CursorThin", "&Thin");
    GraphGrid1 = MenuItem(options, "GraphGrid1", "&Graph grid");
    QMenu* mach = options->addMenu("&Mach bar size");
    MachLarge = MenuItem(mach, "MachLarge", "Large");
    MachMedium = MenuItem(mach, "MachMedium", "Medium");
    MachSmall = MenuItem(mach, "MachSmall", "Small");
    ShowZeroLine1 = MenuItem(options, "ShowZeroLine1", "&Show zero line");
    TOFInMsec1 = MenuItem(options, "TOFInMsec1", "&T.O.F X-Axis in Msec.");

    connect(colorOptions, &QAction::triggered, this, [this] { ColorOptionsClick(); });
    // Each width is copied into its handler, since the array and the loop variable are gone when
    // the item is clicked. The widths must stay within the 1 to 3 that RestoreOptionMarks allows.
    const std::pair<QAction*, int> widths[] = {{CursorWide, 3}, {CursorMedium, 2}, {CursorThin, 1}};
    for (const auto& [item, width] : widths)
        connect(item, &QAction::triggered, this, [this, w = width] {
            ViewSettings.GraphPlusSettings.CursorWidth = w;
            BuildSeries();
        });
    // Only 2, 3 and 5 are sizes with a menu item; RestoreOptionMarks brings other stored values to
    // one of them.
    const std::pair<QAction*, int> sizes[] = {{MachLarge, 5}, {MachMedium, 3}, {MachSmall, 2}};
    for (const auto& [item, size] : sizes)
        connect(item, &QAction::triggered, this, [this, s = size] {
            ViewSettings.GraphPlusSettings.MachBarSize = s;
            // With the bars off the new size is only stored, and the next build with bars uses it.
            if (ViewSettings.GraphPlusSettings.MachBars) BuildSeries();
        });
    // The items do not check themselves: the marks are set each time the menu opens, and
    // a click acts on the mark shown before it.
    connect(GraphGrid1, &QAction::triggered, this, [this](bool checked) {
        // Qt passes the state after the click, so it is the new setting as it stands.
        ViewSettings.GraphPlusSettings.Grid = checked;
        BuildSeries();
    });
    connect(ShowZeroLine1, &QAction::triggered, this, [this] {
        ViewSettings.GraphPlusSettings.ZeroLine = !ViewSettings.GraphPlusSettings.ZeroLine;
        BuildSeries();
    });
    connect(TOFInMsec1, &QAction::triggered, this, [this] {
        // The item reads the opposite way to its setting: it is marked while TOFInSeconds is
        // false.
        ViewSettings.GraphPlusSettings.TOFInSeconds = !ViewSettings.GraphPlusSettings.TOFInSeconds;
        BuildSeries();
    });
}

// ---- Entry points ---------------------------------------------------------------------------

void TfrmGraphPlus::RefreshView(const TResultData& data) {
    // The flag is down before RestoreView has finished and while TracesChanged works, so a refresh
    // arriving then is dropped here.
    if (!ViewState.GraphPlusOpen) return;
    Keep(data);
    // A different number of traces needs new series; with the same number the existing ones are
    // filled again.
    if (OpenTraceCount(data) != series_.TraceSeriesCount()) series_.Free();
    // This must come after Keep, whose record gives the scale, and before BuildSeries, which
    // stores the slider's position and passes sliderMax_ on to the chart.
    SetRangeWindow();
    ShowSightUnitCaption();
    BuildSeries(Results());
    cursor_.Reposition();
}

void TfrmGraphPlus::TracesChanged() {
    // While the flag is down RefreshView does nothing, so a recalculation cannot draw into series
    // that are being freed. It stays down when the last trace has gone and the view closes.
    ViewState.GraphPlusOpen = false;
    const TResultData data = ViewHost().ResultRecord();
    if (OpenTraceCount(data) == 0) {
        CloseView();
        return;
    }
    series_.Free();
    BuildSeries(data);
    cursor_.Reposition();
    ViewState.GraphPlusOpen = true;
}

void TfrmGraphPlus::SightUnitChanged() {
    ShowSightUnitCaption();
    cbSightAdjUnits->setToolTip(FromAnsi(DisplayInCaption(ViewSettings.GraphPlusSettings.Kind)));
    BuildSeries();
    cursor_.Reposition();
}

// The cursor's value is a number in the range unit, so it is multiplied when the unit switches and
// the line stays at the same distance: 100 yards become 91.44 metres. CursorToYards is the way
// back.
void TfrmGraphPlus::CursorToMeters() { cursor_.Rescale(MeterPerYard); }

void TfrmGraphPlus::CursorToYards() { cursor_.Rescale(YardsPerMeter); }

void TfrmGraphPlus::SaveSettings() {
    // The bounds are taken only in window state 1; in another state, or without a window, the
    // bounds stored earlier stay.
    if (QMdiSubWindow* window = Window(); window && WindowStateCode(window) == 1)
        ViewSettings.GraphPlusSettings.Bounds = BoundsOf(window);
    for (int t = 1; t <= 3; ++t)
        ViewSettings.GraphPlusSettings.TraceShown[t] = series_.Shown(t);
    StoreOptions();
    // The slider's position and page mean something only together with the scale they were set on.
    // SetRangeWindow compares this value with the scale of the next record and converts the
    // position when they differ.
    ViewSettings.GraphPlusSettings.ScaleAtSave = Results().ScaleMax;
    cursor_.StorePositionInYards(Results().MetricRange);
}

// ---- Lifecycle -------------------------------------------------------------------------------

void TfrmGraphPlus::FormActivate() {
    // On the first activation RestoreView builds the chart once, and activating_ then blocks
    // further builds until the recalculation check is over. On later activations the flag stays
    // down, and the refresh that comes with a recalculation draws the new results itself.
    const bool first = !activatedOnce_;
    if (first) {
        activatedOnce_ = true;
        RestoreView();
        activating_ = true;
    }
    UpdateControls();
    const bool recalculated = RecalcStaleResults(ViewHost(), ViewState.GraphPlusOpen);
    // On the first activation this call returns at once because activating_ is up, and RestoreView
    // has already drawn the same results.
    if (!recalculated && ViewState.GraphPlusOpen) BuildSeries();
    activating_ = false;
    // The first build showed the results from before this recalculation, whose refresh
    // came while the view was still being restored: the new results are shown now.
    if (first && recalculated) BuildSeries();
}

void TfrmGraphPlus::RestoreView() {
    if (QMdiSubWindow* window = Window()) SetBounds(window, ViewSettings.GraphPlusSettings.Bounds);
    Keep(ViewHost().ResultRecord());
    // The cursor setting is kept aside during the build and put back afterwards, so that what the
    // build does to the cursor cannot lose the saved state.
    const bool cursorOn = ViewSettings.GraphPlusSettings.CursorOn;
    RestoreOptionMarks();
    ApplyColors();
    // The controls must take the settings before BuildSeries, because every build first runs
    // StoreOptions, which would overwrite the saved options with the controls' start values.
    UpdateControls();
    BuildSeries(Results());
    ViewSettings.GraphPlusSettings.CursorOn = cursorOn;
    // A negative position counts as no saved cursor.
    if (ViewSettings.GraphPlusSettings.CursorOn && ViewSettings.GraphPlusSettings.CursorPos >= 0)
        cursor_.StartRestore();
    // Raised last, so RefreshView stays out until the controls and the series are in place.
    ViewState.GraphPlusOpen = true;
}

void TfrmGraphPlus::UpdateControls() {
    // Setting the controls fires their signals; with updating_ up the handlers return and no build
    // writes half-restored controls back into the settings.
    const TSetting setting(updating_);
    TabSet1->setCurrentIndex(ViewSettings.GraphPlusSettings.Kind);
    SetShowHint(this, DesktopSettings.ShowHints);
    ShowSightUnitCaption();
    // The list has 17 entries, so an index from the settings is held to 0 to 16.
    cbMachNumberList->setCurrentIndex(std::clamp(ViewSettings.GraphPlusSettings.MachIndex, 0, 16));
    for (int t = 1; t <= 3; ++t) series_.SetShown(t, ViewSettings.GraphPlusSettings.TraceShown[t]);
    cbXaxisType->setCurrentIndex(ViewSettings.GraphPlusSettings.XAxis == 1 ? 1 : 0);
    SyncMOABox();
    // RebuildTabs keeps the current tab, so the saved kind has to be selected before it.
    RebuildTabs(ViewSettings.GraphPlusSettings.XAxis == 0);
    SetRangeWindow();
}

// Copies the controls into the settings at the start of every build. An option that has a control
// must therefore be changed in the control, since a value written only to the settings is
// overwritten by the next build.
void TfrmGraphPlus::StoreOptions() {
    // Qt gives -1 when nothing is selected, and that is stored as 0.
    ViewSettings.GraphPlusSettings.Kind = std::max(0, TabSet1->currentIndex());
    ViewSettings.GraphPlusSettings.XAxis = std::max(0, cbXaxisType->currentIndex());
    SetShownAsAngle(ViewSettings.GraphPlusSettings.Kind, cbSightAdjUnits->isChecked());
    ViewSettings.GraphPlusSettings.SliderPos = AdvSmoothScrollBar1->Position();
    ViewSettings.GraphPlusSettings.SliderPage = AdvSmoothScrollBar1->PageSize();
    for (int t = 1; t <= 3; ++t)
        ViewSettings.GraphPlusSettings.TraceShown[t] = series_.Shown(t);
    ViewSettings.GraphPlusSettings.MachIndex = cbMachNumberList->currentIndex();
    if (ViewSettings.GraphPlusSettings.MachIndex <= 0) {
        ViewSettings.GraphPlusSettings.MachBars = false;
        series_.SetMachNumber(1.0);
    } else {
        // Index 1 gives 0.1 + 0.4 = Mach 0.5 and index 16 gives 1.6 + 0.4 = Mach 2.0, matching the
        // captions in the list.
        series_.SetMachNumber(ViewSettings.GraphPlusSettings.MachIndex * 0.1 + 0.4);
        ViewSettings.GraphPlusSettings.MachBars = true;
    }
}

void TfrmGraphPlus::SyncMOABox() {
    const TSetting setting(settingMOABox_);
    // A quantity without an angle flag yields null; the box is then cleared and hidden.
    const bool* flag = AngleFlagOf(TabSet1->currentIndex());
    cbSightAdjUnits->setChecked(flag && *flag);
    cbSightAdjUnits->setVisible(flag != nullptr);
    cbSightAdjUnits->setToolTip(FromAnsi(DisplayInCaption(TabSet1->currentIndex())));
}

void TfrmGraphPlus::RebuildTabs(bool rangeAxis) {
    const TSetting setting(updating_);
    // The selection is read before the tabs are removed, since removing them changes it.
    int i = TabSet1->currentIndex();
    while (TabSet1->count() > 0) TabSet1->removeTab(0);
    for (int kind = 0; kind < GraphKindTabCount(rangeAxis); ++kind) TabSet1->addTab(GraphKindTab(kind, rangeAxis));
    // On the time axis a selected rqZeroAdj gives way to rqTOF. Other tabs keep their index, and
    // one past the end falls to the last tab: index 8 on a strip of 7 tabs becomes 6.
    if (i == rqZeroAdj && !rangeAxis) i = rqTOF;
    TabSet1->setCurrentIndex(std::clamp(i, 0, TabSet1->count() - 1));
}

// Fits the slider to the record's scale. The start of the shown range is position * (scale - page)
// / scale, so a position has to be converted when the scale changes. The handler is held off by
// updating_, and the settings finally take what the slider really holds.
void TfrmGraphPlus::SetRangeWindow() {
    const TSetting setting(updating_);
    const TResultData& data = Results();
    const int m = data.ScaleMax;
    int p = ViewSettings.GraphPlusSettings.SliderPos;
    int page = ViewSettings.GraphPlusSettings.SliderPage;
    const int s = ViewSettings.GraphPlusSettings.ScaleAtSave;
    // Nothing is converted without an earlier scale, on an unchanged scale, or when the page fills
    // the new one.
    if (s > 0 && m != page && m != s) {
        // The start of the shown range stays where it was on the old scale. Both divisions
        // are checked: a page as long as the new scale has no start to keep.
        const double oldStart = static_cast<double>(p) * (s - page) / s;
        // With s = 1000, page = 200 and p = 500 the old start is 500 * 800 / 1000 = 400. On a new
        // scale of 2000 one position is worth 1800 / 2000 = 0.9, so p becomes 400 / 0.9, rounded
        // to 444.
        const double perPosition = static_cast<double>(m - page) / m;
        const double q = perPosition != 0.0 ? oldStart / perPosition : 0.0;
        // A page longer than the new scale makes the quotient negative, and the range then starts
        // at 0. The cap of 1e9 keeps the conversion to int from overflowing.
        p = std::isfinite(q) && q > 0 ? static_cast<int>(std::nearbyint(std::min(q, 1e9))) : 0;
    }
    // Storing the new scale stops the next call from converting the same position again.
    ViewSettings.GraphPlusSettings.ScaleAtSave = m;
    ViewSettings.GraphPlusSettings.MinPage = data.UnitsOfSteps(50); // a page spans 50 engine steps at least
    sliderMax_ = m;
    // The minimum page is lowered to 1 while the scale and page change and set to its real value
    // last, so a minimum from the previous scale does not interfere in between.
    AdvSmoothScrollBar1->SetMinPage(1);
    AdvSmoothScrollBar1->SetMax(m);
    p = std::min(p, m);
    AdvSmoothScrollBar1->SetPosition(p);
    // The scale wins over the minimum: page 30 with minimum 100 on a scale of 80 becomes 100 and
    // then 80.
    page = std::min(std::max(page, ViewSettings.GraphPlusSettings.MinPage), m);
    AdvSmoothScrollBar1->SetPageSize(page);
    AdvSmoothScrollBar1->SetMinPage(ViewSettings.GraphPlusSettings.MinPage);
    ViewSettings.GraphPlusSettings.SliderPos = AdvSmoothScrollBar1->Position();
    ViewSettings.GraphPlusSettings.SliderPage = AdvSmoothScrollBar1->PageSize();
}

void TfrmGraphPlus::RestoreOptionMarks() {
    GraphGrid1->setChecked(ViewSettings.GraphPlusSettings.Grid);
    // The references write the corrected values back to the settings, so exactly one item of each
    // group is marked and the chart uses the same value. Size 4 becomes 3 and size 9 becomes 5.
    int& size = ViewSettings.GraphPlusSettings.MachBarSize;
    if (size < 2) size = 2;
    else if (size == 4) size = 3;
    else if (size > 5) size = 5;
    MachSmall->setChecked(size == 2);
    MachMedium->setChecked(size == 3);
    MachLarge->setChecked(size == 5);
    int& width = ViewSettings.GraphPlusSettings.CursorWidth;
    width = std::clamp(width, 1, 3);
    CursorThin->setChecked(width == 1);
    CursorMedium->setChecked(width == 2);
    CursorWide->setChecked(width == 3);
    const int kind = ViewSettings.GraphPlusSettings.Kind;
    ShowZeroLine1->setEnabled(kind == rqDrop || kind == rqPath || kind == rqWindDrift || kind == rqZeroAdj);
    ShowZeroLine1->setChecked(ViewSettings.GraphPlusSettings.ZeroLine);
    TOFInMsec1->setChecked(!ViewSettings.GraphPlusSettings.TOFInSeconds);
    // The unit of time matters only when the X axis is time of flight.
    TOFInMsec1->setEnabled(ViewSettings.GraphPlusSettings.XAxis == 1);
}

// ---- Control handlers ------------------------------------------------------------------------

void TfrmGraphPlus::TabSet1Click() {
    if (updating_) return;
    // The box must show the new quantity's flag before the build, because StoreOptions writes the
    // box into the flag of the selected tab. Otherwise the previous tab's mark would be carried
    // over to this one.
    SyncMOABox();
    BuildSeries();
}

void TfrmGraphPlus::cbXaxisTypeClick() {
    if (updating_) return;
    RebuildTabs(cbXaxisType->currentIndex() == 0);
    // The cursor's value is a range or a time, depending on the axis, and means nothing on the
    // other one. It is switched off before BuildSeries, which lets the cursor follow the new
    // chart.
    ViewSettings.GraphPlusSettings.CursorOn = false;
    cursor_.ClearGrid();
    cursor_.CloseGrid();
    BuildSeries();
}

void TfrmGraphPlus::cbMachNumberListChange() {
    if (updating_) return;
    // The focus leaves the list, so the keys pressed next no longer change the Mach number.
    series_.Chart()->PlotWidget()->setFocus();
    BuildSeries();
}

void TfrmGraphPlus::cbSightAdjUnitsClick() {
    if (updating_ || settingMOABox_) return;
    BuildSeries();
    cursor_.Reposition();
}

void TfrmGraphPlus::SliderChanged() {
    if (updating_) return;
    // A page dragged below the minimum is set back to it: 30 with a minimum of 50 becomes 50. With
    // updating_ up, the slider's own signal for this does not enter the handler again.
    if (AdvSmoothScrollBar1->PageSize() < ViewSettings.GraphPlusSettings.MinPage) {
        const TSetting setting(updating_);
        AdvSmoothScrollBar1->SetPageSize(ViewSettings.GraphPlusSettings.MinPage);
    }
    BuildSeries();
}

void TfrmGraphPlus::ColorOptionsClick() {
    // The dialog gets RepaintColors as a callback to redraw this view; ApplyColorsToViews runs
    // only when the dialog was not cancelled.
    TfrmGraphPlusOptions dialog([this] { RepaintColors(); }, ViewHost().DialogOwner());
    SetShowHint(&dialog, DesktopSettings.ShowHints);
    ShowModal(dialog);
    if (!dialog.WasCancelled()) ApplyColorsToViews();
}

bool TfrmGraphPlus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbXaxisType && event->type() == QEvent::KeyPress) {
        // Every key is taken as a blank, which changes nothing in the list; only the
        // focus keys keep their work.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true ends the event here. Tab and Backtab go through, so the keyboard can
        // still leave the list.
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    if (watched == series_.Chart()->PlotWidget() && event->type() == QEvent::Resize) PlaceChartButtons();
    return TViewForm::eventFilter(watched, event);
}

void TfrmGraphPlus::resizeEvent(QResizeEvent* event) {
    TViewForm::resizeEvent(event);
    PlaceChartButtons();
}

void TfrmGraphPlus::ShowSightUnitCaption() {
    // The symbol comes from the host's current record and not from the one kept here, because
    // SightUnitChanged asks for it before a build has taken the new record.
    const QString symbol = FromAnsi(ViewHost().ResultRecord().SightUnitSymbol.str());
    if (cbSightAdjUnits->text() == symbol) return;
    cbSightAdjUnits->setText(symbol);
    // The box is fitted to its new caption at once: a unit of four letters ("CPHM") is
    // longer than one of three.
    PlaceChartButtons();
}

void TfrmGraphPlus::PlaceChartButtons() {
    const QWidget* plot = series_.Chart()->PlotWidget();
    cursor_.PlaceButtons(plot);
    // The size is settled first because the position depends on it: a box 20 high on a plot 400
    // high goes to y = 378, leaving 2 pixels below it. No layout manages the box, so each resize
    // has to come through here.
    cbSightAdjUnits->adjustSize();
    cbSightAdjUnits->move(2, plot->height() - cbSightAdjUnits->height() - 2);
}

// ---- Colours ---------------------------------------------------------------------------------

void TfrmGraphPlus::ApplyColors() {
    series_.ApplyColors();
    SetWindowColor(cbSightAdjUnits, DesktopSettings.GraphWindowColor);
    cursor_.ApplyColors();
    AdvSmoothScrollBar1->SetThumbColor(GraphColor(ViewSettings.GraphPlusSettings.SliderColor));
}

// ApplyColors alone does not build the series, so the build follows it here.
void TfrmGraphPlus::RepaintColors() {
    ApplyColors();
    BuildSeries();
}

// ---- Legend, tabs and the parts' commands ----------------------------------------------------

void TfrmGraphPlus::LegendClick() {
    const bool any = series_.TakeLegendMarks();
    cursor_.Reposition();
    // With the cursor on and no trace reported by TakeLegendMarks, the cursor and its grid are
    // closed and printing and saving are disabled. Otherwise both buttons are usable.
    if (!ViewSettings.GraphPlusSettings.CursorOn || any) {
        EnablePrintAndFile(true);
    } else {
        ViewSettings.GraphPlusSettings.CursorOn = false;
        cursor_.CloseGrid();
        EnablePrintAndFile(false);
    }
    series_.DrawMachBars();
}

void TfrmGraphPlus::EnablePrintAndFile(bool on) {
    PrintButton()->setEnabled(on);
    FileButton()->setEnabled(on);
}

int TfrmGraphPlus::TabCount() const { return TabSet1->count(); }

QString TfrmGraphPlus::TabCaption(int i) const { return TabSet1->tabText(i); }

QString TfrmGraphPlus::SelectedTabCaption() const { return TabSet1->tabText(TabSet1->currentIndex()); }

void TfrmGraphPlus::BuildSeries() {
    if (activating_) return;
    // The options are stored before the host is asked, so a box just ticked is already in its
    // angle flag when the record is fetched. The other overload stores them again, which changes
    // nothing.
    StoreOptions();
    BuildSeries(ViewHost().ResultRecord());
}

// The common path of every redraw: the record is kept, the series are built for the slider's
// window, the cursor follows the new axes, and the Mach bars are drawn last. While activating_ is
// up nothing is stored or drawn.
void TfrmGraphPlus::BuildSeries(const TResultData& handed) {
    if (activating_) return;
    StoreOptions();
    series_.Build(Keep(handed), sliderMax_);
    cursor_.FollowBuild();
    series_.DrawMachBars();
}

// ---- Printing and the picture file -----------------------------------------------------------

void TfrmGraphPlus::StartPrint() { print_.StartPrint(); }

void TfrmGraphPlus::PrintPage(TBaseReport& report) { print_.PrintPage(report); }

void TfrmGraphPlus::sbnImageToFileClick() {
    // The button is disabled before the pending messages run, so a second click waiting among them
    // cannot start another save inside this one.
    FileButton()->setEnabled(false);
    Host().ProcessMessages();
    print_.SaveImageToFile();
    FileButton()->setEnabled(true);
}

TViewFactory GraphPlusViewFactory() {
    // The view is created without a parent, so the caller takes charge of it.
    return [](TViewHost& host) { return new TfrmGraphPlus(host); };
}
