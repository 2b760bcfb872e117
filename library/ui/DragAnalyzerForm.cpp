// The drag analyzer's window: its controls, settings, lifecycle, the entry points of the
// main window, the trace boxes, what its chart is handed to draw, the Information page
// and the trace-colour menu.
#include "DragAnalyzerForm.h"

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
#include "platform/SpeedButtons.h"
#include "shell/TraceWindow.h"
#include "shell/WindowBounds.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr THelpContext HelpContextDragTool = 145_help;

QCheckBox* NewBox(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

} // namespace

std::string TraceNameText(const TResultData& data, int t) {
    if (const TTraceWindow* window = TraceForms[static_cast<std::size_t>(t)])
        return window->FieldText(fn::TraceName);
    return data.Input(t, tf::TraceName).str();
}

TfrmDragTool::TfrmDragTool(TViewHost& host, QWidget* parent)
    : TChartView(TViewId::DragTool, host, parent, QSize(350, 450)) {
    setObjectName("frmDragTool");
    setWindowTitle("Drag Analyzer");
    setFont(ArialFont(13));
    SetHelpContext(this, HelpContextDragTool);
    BuildLayout();
    BuildOptionMenu();
    resize(850, 557);

    // FormCreate.
    activated_ = false;
    ViewState.DragToolOpen = false;
    SetShowHint(this, DesktopSettings.ShowHints);
    for (TDragTraceData& d : data_)
        d = TDragTraceData{};
    Notebook1->setCurrentIndex(0);
    TabSetVelRange->setCurrentIndex(0);
    Chart1->RemoveAllSeries();
    for (int t = 1; t <= 3; ++t)
        traceColors_[t] = ChartTraceColor(t, ViewSettings.DragToolSettings.UseGraphColors,
                                          ViewSettings.DragToolSettings.TraceColors[t]);
    refreshSuspended_ = false;
}

TfrmDragTool::~TfrmDragTool() = default;

void TfrmDragTool::BuildLayout() {
    QWidget* strip = NewPanel(this, "pnlTop");
    QHBoxLayout* top = BuildToolStrip(strip, true, TPrintClick::Waits);
    btnHelpDragAnalyzer = AddHelpButton(top, "btnHelpDragAnalyzer", HelpContextDragTool);
    top->addStretch(1);

    Chart1 = new TChart(this);
    Chart1->setObjectName("Chart1");
    Chart1->SetBackground(Qt::white);

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName("Notebook1");
    Notebook1->setFixedHeight(87);
    Notebook1->addWidget(BuildVelocityPage());
    Notebook1->addWidget(BuildChartControlsPage());
    Notebook1->addWidget(BuildInformationPage());
    TabSetVelRange = new QTabBar(this);
    TabSetVelRange->setObjectName("TabSetVelRange");
    TabSetVelRange->setShape(QTabBar::RoundedSouth);
    TabSetVelRange->setDrawBase(false);
    TabSetVelRange->setExpanding(false);
    for (const char* tab : {"Velocity Range", "Chart Controls", "Information"})
        TabSetVelRange->addTab(tab);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(strip);
    form->addWidget(Chart1, 1);
    form->addWidget(Notebook1);
    form->addWidget(TabSetVelRange);

    TimerPlot = new QTimer(this);
    TimerPlot->setObjectName("TimerPlot");
    TimerPlot->setInterval(100);
    TimerPlot->setSingleShot(true);

    PopupMenu1 = NewUpdatePopup(*this);

    connect(TabSetVelRange, &QTabBar::currentChanged, this, [this](int page) { TabSetVelRangeChange(page); });
    connect(TimerPlot, &QTimer::timeout, this, [this] { TimerPlotTimer(); });
    connect(Chart1, &TChart::LegendClicked, this, [this](TChartSeries* series) { LegendClick(series); });
}

QWidget* TfrmDragTool::BuildVelocityPage() {
    QWidget* page = NewPanel(this, "pnlVelocityRange");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 4, 8, 4);
    TrackBarMax = new QSlider(Qt::Horizontal, page);
    TrackBarMin = new QSlider(Qt::Horizontal, page);
    TrackBarMax->setObjectName("TrackBarMax");
    TrackBarMin->setObjectName("TrackBarMin");
    for (QSlider* bar : {TrackBarMax, TrackBarMin}) {
        bar->setRange(0, 6000);
        bar->setPageStep(25);
        bar->setTickPosition(QSlider::NoTicks);
    }
    grid->addWidget(NewLabel(page, "lblMaxVelocity", "Maximum Velocity", Qt::AlignLeft), 0, 0);
    grid->addWidget(TrackBarMax, 1, 0);
    grid->addWidget(NewLabel(page, "lblMinVelocity", "Minimum Velocity", Qt::AlignLeft), 0, 1);
    grid->addWidget(TrackBarMin, 1, 1);
    connect(TrackBarMax, &QSlider::valueChanged, this, [this] { TrackBarMaxChange(); });
    connect(TrackBarMin, &QSlider::valueChanged, this, [this] { TrackBarMinChange(); });
    return page;
}

QWidget* TfrmDragTool::BuildChartControlsPage() {
    QWidget* page = NewPanel(this, "pnlChartControls");
    cbChartTitle = NewBox(page, "cbChartTitle", "Chart Title:");
    EditChartTitle = new QLineEdit("Drag vs. Velocity", page);
    EditChartTitle->setObjectName("EditChartTitle");
    EditChartTitle->setMaxLength(120);
    cbChartLegend = NewBox(page, "cbChartLegend", "Chart Legned");
    cbChartGrid = NewBox(page, "cbChartGrid", "Chart Grid");
    cbMach = NewBox(page, "cbMach", "Velocity as Mach");
    cbMachBars = NewBox(page, "cbMachBars", "Add Mach 1 Bars");
    cbUseTraceName = NewBox(page, "cbUseTraceName", "Use Trace Name");
    cbInvertVel = NewBox(page, "cbInvertVel", "Invert Velocity");
    for (int t = 1; t <= 3; ++t)
        cbTraceActive[t] = NewBox(page, QString("cbTrace%1Active").arg(t).toUtf8().constData(), "");
    // The title on a line of its own, the options in two columns under it and the trace
    // boxes beside them with the rest of the width: the trace names are the page's longest
    // captions, and so every box shows whole in a window of the default width.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 1, 8, 1);
    grid->setVerticalSpacing(0);
    grid->addWidget(cbChartTitle, 0, 0);
    grid->addWidget(EditChartTitle, 0, 1, 1, 2);
    grid->addWidget(cbChartLegend, 1, 0);
    grid->addWidget(cbUseTraceName, 1, 1);
    grid->addWidget(cbChartGrid, 2, 0);
    grid->addWidget(cbMach, 2, 1);
    grid->addWidget(cbMachBars, 3, 0);
    grid->addWidget(cbInvertVel, 3, 1);
    for (int t = 1; t <= 3; ++t)
        grid->addWidget(cbTraceActive[t], t, 2);
    grid->setColumnStretch(2, 1);

    connect(EditChartTitle, &QLineEdit::textChanged, this, [this] { StartTimerPlot(); });
    for (QCheckBox* box : {cbChartTitle, cbChartLegend, cbChartGrid, cbMach, cbMachBars, cbUseTraceName})
        connect(box, &QCheckBox::clicked, this, [this] { cbChartTitleClick(); });
    connect(cbInvertVel, &QCheckBox::clicked, this, [this] { cbInvertVelClick(); });
    for (int t = 1; t <= 3; ++t)
        connect(cbTraceActive[t], &QCheckBox::clicked, this, [this, t] { TraceBoxClick(t); });
    return page;
}

QWidget* TfrmDragTool::BuildInformationPage() {
    QWidget* page = NewPanel(this, "pnlInformation");
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 2, 8, 2);
    grid->setVerticalSpacing(1);
    grid->addWidget(NewLabel(page, "lblInfoMach", "Mach 1", Qt::AlignRight), 0, 1);
    grid->addWidget(NewLabel(page, "lblInfoDensity", "Air Density", Qt::AlignRight), 0, 2);
    grid->addWidget(NewLabel(page, "lblInfoWind", "Wind", Qt::AlignCenter), 0, 3);
    for (int t = 1; t <= 3; ++t) {
        grid->addWidget(
            NewLabel(page, QString("lblInfoTrace%1").arg(t), QString("Trace %1:").arg(t), Qt::AlignRight), t,
            0);
        QWidget* panel = pnlInfoTabTraceData[t] =
            NewPanel(page, QString("pnlInfoTabTrace%1Data").arg(t).toUtf8().constData());
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        const QString n = QString::number(t);
        lblInfoMachVel[t] = NewLabel(panel, "lblInfoT" + n + "MachVel", "", Qt::AlignRight);
        lblInfoAirDensity[t] = NewLabel(panel, "lblInfoT" + n + "AirDensity", "", Qt::AlignRight);
        lblInfoWind[t] = NewLabel(panel, "lblInfoT" + n + "Wind", "", Qt::AlignCenter);
        for (QLabel* label : {lblInfoMachVel[t], lblInfoAirDensity[t], lblInfoWind[t]})
            row->addWidget(label, 1);
        grid->addWidget(panel, t, 1, 1, 3);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

void TfrmDragTool::BuildOptionMenu() {
    const TTraceColorMenu colors =
        AddTraceColorMenu(NewOptionMenu(), "UseGraphDisplaysColors1", "&Use Graph Display's colors");
    UseGraphDisplaysColors1 = colors.UseGraphColors;
    TraceColorItems = colors.Traces;
    for (int t = 1; t <= 3; ++t)
        connect(TraceColorItems[t], &QAction::triggered, this, [this, t] { TraceColorClick(t); });
    connect(UseGraphDisplaysColors1, &QAction::triggered, this, [this] { UseGraphColorsClick(); });
}

void TfrmDragTool::OptionMenuOpening() {
    UseGraphDisplaysColors1->setChecked(ViewSettings.DragToolSettings.UseGraphColors);
}

// ---- Entry points ---------------------------------------------------------------------------

void TfrmDragTool::TracesChanged() {
    if (!ViewHost().ResultRecord().AnyOpen()) {
        CloseView();
        return;
    }
    FormActivate();
}

void TfrmDragTool::SaveSettings() {
    TDragToolSettings& s = ViewSettings.DragToolSettings;
    if (QMdiSubWindow* window = Window(); window && WindowStateCode(window) == 1) s.Bounds = BoundsOf(window);
    std::string title = ToAnsi(EditChartTitle->text());
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    s.Title = LeftText(title, 120);
    s.ShowTitle = cbChartTitle->isChecked();
    s.ShowLegend = cbChartLegend->isChecked();
    s.ShowGrid = cbChartGrid->isChecked();
    s.VelocityAsMach = cbMach->isChecked();
    s.MachBars = cbMachBars->isChecked();
    s.InvertVelocity = cbInvertVel->isChecked();
    s.UseTraceName = cbUseTraceName->isChecked();
    for (int t = 1; t <= 3; ++t) {
        s.TraceActive[t] = cbTraceActive[t]->isChecked();
        s.TraceColors[t] = QColorToColor(traceColors_[t], s.TraceColors[t]);
    }
    s.VelRangeTab = TabSetVelRange->currentIndex();
    s.MaxTrackMax = TrackBarMax->maximum();
    s.MaxTrackMin = TrackBarMax->minimum();
    s.MaxTrackPos = GetMaxVelocity();
    s.MinTrackMax = TrackBarMin->maximum();
    s.MinTrackMin = TrackBarMin->minimum();
    s.MinTrackPos = GetMinVelocity();
    s.LeftTab = sparePage_;
}

// ---- Lifecycle -------------------------------------------------------------------------------

void TfrmDragTool::closeEvent(QCloseEvent* event) {
    TimerPlot->stop();
    ViewState.DragToolOpen = false;
    SaveSettings();
    TViewForm::closeEvent(event);
}

void TfrmDragTool::FormActivate() {
    if (Closed()) return;
    if (!activated_) {
        activated_ = true;
        ApplySettings();
        if (Closed()) return;
        refreshSuspended_ = true;
    }
    RecalcStaleResults(ViewHost(), ViewState.DragToolOpen);
    refreshSuspended_ = false;
    boxesUpdating_ = true;
    const TResultData& results = Keep(ViewHost().ResultRecord());
    for (int t = 1; t <= 3; ++t) {
        TDragTraceData& d = data_[t];
        QCheckBox* box = cbTraceActive[t];
        d.AltitudeDensity = 1.0;
        if (!results.Open(t)) {
            box->setChecked(false);
            box->setEnabled(false);
            box->setText(QString("Trace %1:").arg(t));
            continue;
        }
        box->setChecked(showTrace_[t]);
        box->setEnabled(true);
        box->setText(QString("Trace %1:  ").arg(t) + FromAnsi(TraceNameText(results, t)));
        BuildDragTable(d, t);
        if (d.TableOK) {
            SetAltitudeDensity(d, t);
            BuildTraceCurve(d, t, results);
        }
        if (d.TableFailed) {
            box->setChecked(false);
            box->setEnabled(false);
            box->setText(
                "Drag Table Failed to Load: " +
                FromAnsi(LeftText(results.Input(t, tf::DragTableName).str(), 47)));
        }
    }
    pageUpdating_ = false;
    boxesUpdating_ = false;
    UpdateVelocityLimits();
    TimerPlot->start();
}

void TfrmDragTool::ApplySettings() {
    const TDragToolSettings& s = ViewSettings.DragToolSettings;
    if (QMdiSubWindow* window = Window()) SetBounds(window, s.Bounds);
    const TResultData& data = Keep(ViewHost().ResultRecord());
    if (!data.AnyOpen()) {
        CloseView();
        return;
    }
    Host().ProcessMessages();
    if (Closed()) return;
    ViewHost().RecalcStaleTraces();
    ViewState.DragToolOpen = true;

    std::string title = s.Title.str();
    while (!title.empty() && title.back() == ' ')
        title.pop_back();
    {
        const TSetting loading(boxesUpdating_);
        EditChartTitle->blockSignals(true);
        EditChartTitle->setText(FromAnsi(title));
        EditChartTitle->blockSignals(false);
        cbChartTitle->setChecked(s.ShowTitle);
        cbChartLegend->setChecked(s.ShowLegend);
        cbChartGrid->setChecked(s.ShowGrid);
        cbMach->setChecked(s.VelocityAsMach);
        cbMachBars->setChecked(s.MachBars);
        cbUseTraceName->setChecked(s.UseTraceName);
        cbUseTraceName->setEnabled(s.ShowLegend);
    }
    {
        const TSetting inverting(invertUpdating_);
        cbInvertVel->setChecked(s.InvertVelocity);
    }
    velocityInverted_ = cbInvertVel->isChecked();
    {
        const TSetting paging(pageUpdating_);
        const int page = std::clamp(s.VelRangeTab, 0, 2);
        Notebook1->setCurrentIndex(page);
        TabSetVelRange->setCurrentIndex(page);
    }
    sparePage_ = s.LeftTab;
    {
        const TSetting boxes(boxesUpdating_);
        for (int t = 1; t <= 3; ++t) {
            showTrace_[t] = Results().TraceOpen[t] && s.TraceActive[t];
            cbTraceActive[t]->setChecked(showTrace_[t]);
        }
    }
    trackUpdating_ = true;
    trackMax_ = s.MaxTrackMax;
    trackMin_ = s.MaxTrackMin;
    for (QSlider* bar : {TrackBarMax, TrackBarMin}) {
        bar->setRange(std::min(trackMin_, trackMax_), trackMax_);
        bar->setEnabled(true);
    }
    SetMaxVelocity(s.MaxTrackPos);
    SetMinVelocity(s.MinTrackPos);
}

void TfrmDragTool::TabSetVelRangeChange(int page) {
    if (pageUpdating_) return;
    Notebook1->setCurrentIndex(page);
    SaveSettings();
}

void TfrmDragTool::cbChartTitleClick() {
    cbUseTraceName->setEnabled(cbChartLegend->isChecked());
    StartTimerPlot();
}

void TfrmDragTool::TraceBoxClick(int t) {
    if (boxesUpdating_) return;
    showTrace_[t] = cbTraceActive[t]->isChecked();
    UpdateVelocityLimits();
    StartTimerPlot();
}

void TfrmDragTool::StartTimerPlot() {
    if (!TimerPlot->isActive()) TimerPlot->start();
}

void TfrmDragTool::TimerPlotTimer() {
    TimerPlot->stop();
    PlotChart();
    SaveSettings();
}

void TfrmDragTool::LegendClick(TChartSeries* series) {
    plot_.LegendClick(*Chart1, series);
}

// ---- The chart ------------------------------------------------------------------------------

bool TfrmDragTool::TraceShown(int t) const {
    return Results().Open(t) && showTrace_[t];
}

void TfrmDragTool::ShowInfo() {
    for (int t = 1; t <= 3; ++t) {
        const bool shown = TraceShown(t);
        pnlInfoTabTraceData[t]->setVisible(shown);
        if (!shown) continue;
        const TDragInfoTexts texts = InfoTexts(data_[t]);
        lblInfoMachVel[t]->setText(FromAnsi(texts.MachVelocity));
        lblInfoAirDensity[t]->setText(FromAnsi(texts.AirDensity));
        lblInfoWind[t]->setText(FromAnsi(texts.Wind));
    }
}

TDragPlotOptions TfrmDragTool::PlotOptions() const {
    TDragPlotOptions options;
    options.Title = EditChartTitle->text();
    options.ShowTitle = cbChartTitle->isChecked();
    options.ShowLegend = cbChartLegend->isChecked();
    options.ShowGrid = cbChartGrid->isChecked();
    options.VelocityAsMach = cbMach->isChecked();
    options.MachBars = cbMachBars->isChecked();
    options.UseTraceName = cbUseTraceName->isChecked();
    options.InvertVelocity = cbInvertVel->isChecked();
    return options;
}

TDragPlotTraces TfrmDragTool::PlotTraces(const std::array<bool, 4>& drawn) const {
    TDragPlotTraces traces{data_};
    traces.Drawn = drawn;
    traces.Colors = traceColors_;
    for (int t = 1; t <= 3; ++t)
        if (drawn[t]) traces.Names[t] = TraceNameText(Results(), t);
    traces.MinVelocity = GetMinVelocity();
    traces.MaxVelocity = GetMaxVelocity();
    return traces;
}

void TfrmDragTool::PlotChart() {
    ShowInfo();
    trackUpdating_ = true;
    std::array<bool, 4> drawn{};
    for (int t = 1; t <= 3; ++t)
        drawn[t] = TraceShown(t);
    plot_.Draw(*Chart1, Results(), PlotTraces(drawn), PlotOptions());
    trackUpdating_ = false;
}

void TfrmDragTool::RefreshView(const TResultData& data) {
    RebuildCurves(data);
}

void TfrmDragTool::RebuildCurves(const TResultData& handed) {
    if (!ViewState.DragToolOpen || refreshSuspended_) return;
    const TResultData& results = Keep(handed);
    trackUpdating_ = true;
    std::array<bool, 4> drawn{};
    for (int t = 1; t <= 3; ++t) {
        TDragTraceData& d = data_[t];
        BuildDragTable(d, t);
        if (!d.TableOK) continue;
        BuildTraceCurve(d, t, results);
        ShowInfo();
        drawn[t] = TraceShown(t);
    }
    plot_.DrawCurves(*Chart1, results, PlotTraces(drawn), PlotOptions());
    trackUpdating_ = false;
}

// ---- Trace colours ---------------------------------------------------------------------------

void TfrmDragTool::UseGraphColorsClick() {
    ViewSettings.DragToolSettings.UseGraphColors = !ViewSettings.DragToolSettings.UseGraphColors;
    if (ViewSettings.DragToolSettings.UseGraphColors)
        for (int t = 1; t <= 3; ++t)
            traceColors_[t] = GraphTraceColor(t);
    RebuildCurves();
}

void TfrmDragTool::TraceColorClick(int t) {
    if (!AskColor(ViewHost().DialogOwner(), traceColors_[t])) return;
    ViewSettings.DragToolSettings.UseGraphColors = false;
    RebuildCurves();
}

TViewFactory DragAnalyzerViewFactory() {
    return [](TViewHost& host) -> TViewForm* { return new TfrmDragTool(host); };
}
