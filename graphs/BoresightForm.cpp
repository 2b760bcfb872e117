// The window of the laser boresight target: its controls, settings, lifecycle, the entry
// points of the main window, the two range bars, the trace tabs and the picture file.
#include "BoresightForm.h"

#include "ChartViews.h"
#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Chart.h"
#include "platform/Fonts.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/SpeedButtons.h"
#include "shell/TraceWindow.h"
#include "shell/WindowBounds.h"
#include "views/TraceTabs.h"

#include <QGridLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr THelpContext HelpContextBoresight = 147_help;

QSlider* NewTrackBar(QWidget* parent, const char* name) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setMinimum(10);
    bar->setPageStep(1);
    bar->setSingleStep(1);
    bar->setTickPosition(QSlider::NoTicks);
    return bar;
}

} // namespace

TfrmBoresight::TfrmBoresight(TViewHost& host, QWidget* parent) : TViewForm(TViewId::Boresight, host, parent) {
    setObjectName("frmBoresight");
    setWindowTitle("Laser Boresight Target");
    setFont(ArialFont(13));
    SetHelpContext(this, HelpContextBoresight);
    BuildLayout();
    resize(500, 500);

    // FormCreate.
    restored_ = activating_ = updatingRangeBar_ = updatingTargetBar_ = buildingTabs_ = false;
    ViewState.BoresightOpen = false;
    SetShowHint(this, DesktopSettings.ShowHints);
    Chart1->RemoveAllSeries();
    traceTabs_.fill(-1);

    ReportSystem1.TitleSetup = "Output Options";
    ReportSystem1.TitleStatus = "Report Status";
    ReportSystem1.TitlePreview = "Report Preview";
    ReportSystem1.StatusFormat = "Generating page %p";
    ReportSystem1.PrinterStatusFormat = "Printing page %p";
    ReportSystem1.PreviewZoom = 100;
    ReportSystem1.OnBeforePrint = [this](TBaseReport& report) { ReportSystem1BeforePrint(report); };
    ReportSystem1.OnNewPage = [this](TBaseReport& report) { PrintTargetPage(report); };
}

TfrmBoresight::~TfrmBoresight() = default;

void TfrmBoresight::PlaceTopRow() {
    auto* top = static_cast<QGridLayout*>(pnlTop->layout());
    const QList<QWidget*> buttons = {sbnPrint, sbnImageToFile, sbnHelpBoresight};
    int needed = lblTargetDetail->sizeHint().width() + top->contentsMargins().left() + top->contentsMargins().right();
    for (QWidget* b : buttons) needed += b->sizeHint().width() + top->horizontalSpacing();
    const bool oneRow = needed <= width(); // the top panel spans the window
    for (QWidget* w : buttons) top->removeWidget(w);
    top->removeWidget(lblTargetDetail);
    top->addWidget(lblTargetDetail, 0, 0, 1, oneRow ? 1 : 4);
    for (int i = 0; i < buttons.size(); ++i) top->addWidget(buttons[i], oneRow ? 0 : 1, i + 1);
    pnlTop->setFixedHeight(oneRow ? 25 : 48);
}

void TfrmBoresight::resizeEvent(QResizeEvent* event) {
    TViewForm::resizeEvent(event);
    PlaceTopRow();
}

void TfrmBoresight::BuildLayout() {
    pnlTop = NewPanel(this, "pnlTop");
    pnlTop->setFixedHeight(25);
    lblTargetDetail = new QLabel(pnlTop);
    lblTargetDetail->setObjectName("lblTargetDetail");
    QFont bold = lblTargetDetail->font();
    bold.setBold(true);
    lblTargetDetail->setFont(bold);
    sbnPrint = NewSpeedButton(pnlTop, "sbnPrint", "Print laser boresight target", "Print Target");
    sbnImageToFile = NewSpeedButton(pnlTop, "sbnImageToFile", "Save graph image to file", "File");
    sbnHelpBoresight = NewSpeedButton(pnlTop, "sbnHelpBoresight", "Open help page", "Help");
    auto* top = new QGridLayout(pnlTop);
    top->setContentsMargins(4, 0, 4, 0);
    top->setVerticalSpacing(0);
    top->setColumnStretch(0, 1);
    PlaceTopRow();

    pnlBody = NewPanel(this, "pnlBody");
    Chart1 = new TChart(pnlBody);
    Chart1->setObjectName("Chart1");
    Chart1->SetBackground(Qt::white);
    Chart1->SetLegendVisible(true);
    Chart1->SetLegendFont(TimesNewRomanFont(18));
    auto* body = new QVBoxLayout(pnlBody);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(Chart1);

    pnlBottom = NewPanel(this, "pnlBottom");
    pnlBottom->setFixedHeight(88);
    Label1 = new QLabel("Graph Range", pnlBottom);
    Label1->setObjectName("Label1");
    TrackBarRange = NewTrackBar(pnlBottom, "TrackBarRange");
    Label2 = new QLabel("Printed Target Range", pnlBottom);
    Label2->setObjectName("Label2");
    TrackBarTargetRng = NewTrackBar(pnlBottom, "TrackBarTargetRng");
    auto* bottom = new QVBoxLayout(pnlBottom);
    bottom->setContentsMargins(8, 2, 8, 2);
    bottom->setSpacing(1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, TrackBarRange, Label2, TrackBarTargetRng})
        bottom->addWidget(w);

    TabSet1 = NewTraceTabSet(this);
    TabSet1->setToolTip("Select Trace");

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(pnlTop);
    form->addWidget(pnlBody, 1);
    form->addWidget(pnlBottom);
    form->addWidget(TabSet1);

    PopupMenu1 = NewUpdatePopup(*this);

    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(); });
    connect(TrackBarRange, &QSlider::valueChanged, this, [this] { TrackBarRangeChange(); });
    connect(TrackBarTargetRng, &QSlider::valueChanged, this, [this] { TrackBarTargetRngChange(); });
    connect(sbnHelpBoresight, &QToolButton::clicked, this, [this] { ViewHost().ShowHelp(HelpContextBoresight); });
    connect(sbnImageToFile, &QToolButton::clicked, this, [this] { sbnImageToFileClick(); });
    ConnectPrintButton(*this, sbnPrint, [this] { PrintTarget(); });
}

// ---- Entry points ---------------------------------------------------------------------------

void TfrmBoresight::RefreshView(const TResultData& data) {
    if (!ViewState.BoresightOpen) return;
    Keep(data);
    if (!BuildTraceTabs()) return;
    UpdateRangeBar();
    DrawSolution(Results());
}

void TfrmBoresight::TracesChanged() {
    ViewState.BoresightOpen = false;
    const int shown = shownTrace_;
    Keep(ViewHost().ResultRecord());
    if (!BuildTraceTabs()) {
        CloseView();
        return;
    }
    // Another trace is shown now: the bars take its ranges.
    if (shownTrace_ != shown) UpdateRangeBar();
    DrawSolution(Results());
    ViewState.BoresightOpen = true;
}

void TfrmBoresight::SaveSettings() {
    if (QMdiSubWindow* window = Window(); window && WindowStateCode(window) == 1)
        ViewSettings.BoresightSettings.Bounds = BoundsOf(window);
    ViewSettings.BoresightSettings.Trace = shownTrace_;
    for (std::size_t i = 1; i <= 3; ++i)
        ViewSettings.BoresightSettings.Ranges[i] = {targetRanges_[i], graphRanges_[i]};
}

// ---- Lifecycle -------------------------------------------------------------------------------

void TfrmBoresight::showEvent(QShowEvent* event) {
    TViewForm::showEvent(event);
    ConnectViewActivation(
        *this, QSize(500, 400), [this] { FormActivate(); }, [this] { return !restored_; });
}

void TfrmBoresight::FormActivate() {
    const bool first = !restored_;
    if (first) {
        restored_ = true;
        RestoreView();
        if (Closed()) return;
        activating_ = true;
    }
    UpdateRangeBar();
    const bool recalculated = RecalcStaleResults(ViewHost(), ViewState.BoresightOpen);
    if (!recalculated && ViewState.BoresightOpen) DrawSolution();
    activating_ = false;
    // The set-up drew the results from before this recalculation, whose refresh came
    // while the set-up's drawing still stood: the new results are drawn now.
    if (first && recalculated && ViewState.BoresightOpen) DrawSolution();
}

void TfrmBoresight::RestoreView() {
    setWindowTitle("Laser Boresight Target");
    if (QMdiSubWindow* window = Window()) SetBounds(window, ViewSettings.BoresightSettings.Bounds);
    const int stored = ViewSettings.BoresightSettings.Trace;
    shownTrace_ = Keep(ViewHost().ResultRecord()).Open(stored) ? stored : 0;
    ViewSettings.BoresightSettings.Trace = 0;
    if (!BuildTraceTabs()) {
        CloseView();
        return;
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        targetRanges_[i] = ViewSettings.BoresightSettings.Ranges[i].TargetRange;
        graphRanges_[i] = ViewSettings.BoresightSettings.Ranges[i].GraphRange;
    }
    UpdateRangeBar();
    Host().ProcessMessages();
    DrawSolution();
    ViewState.BoresightOpen = true;
}

// ---- Bars and tabs ---------------------------------------------------------------------------

void TfrmBoresight::UpdateRangeBar() {
    if (!Results().Open(shownTrace_)) return;
    const TSetting setting(updatingRangeBar_);
    const auto t = static_cast<std::size_t>(shownTrace_);
    const TTraceWindow* window = TraceForms[t];
    double x = 2.0 * TextToFloat(window ? window->FieldText(6) : std::string(), 0);
    x = std::max(x, 100.0);
    x = std::min(x, static_cast<double>(ViewHost().ResultRecord().ChosenScaleMax));
    TrackBarRange->setMaximum(static_cast<int>(std::nearbyint(x)));
    graphRanges_[t] = std::min(graphRanges_[t], TrackBarRange->maximum());
    TrackBarRange->setValue(graphRanges_[t]);
    UpdateTargetBar();
}

void TfrmBoresight::UpdateTargetBar() {
    if (!Results().Open(shownTrace_)) return;
    const TSetting setting(updatingTargetBar_);
    const auto t = static_cast<std::size_t>(shownTrace_);
    TrackBarTargetRng->setMaximum(graphRanges_[t] * BoresightTargetScale);
    TrackBarTargetRng->setMinimum(BoresightTargetScale);
    // A stored range below the bar's minimum stays as stored until the user moves the bar.
    targetRanges_[t] = std::min(targetRanges_[t], TrackBarTargetRng->maximum());
    TrackBarTargetRng->setValue(targetRanges_[t]);
}

void TfrmBoresight::TrackBarRangeChange() {
    if (updatingRangeBar_ || !Results().Open(shownTrace_)) return;
    graphRanges_[static_cast<std::size_t>(shownTrace_)] = TrackBarRange->value();
    UpdateTargetBar();
    DrawSolution();
}

void TfrmBoresight::TrackBarTargetRngChange() {
    if (updatingTargetBar_ || !Results().Open(shownTrace_)) return;
    targetRanges_[static_cast<std::size_t>(shownTrace_)] = TrackBarTargetRng->value();
    DrawSolution();
}

bool TfrmBoresight::BuildTraceTabs() {
    const TSetting setting(buildingTabs_);
    if (!Results().Open(shownTrace_)) shownTrace_ = FirstActiveTrace(Results());
    ::BuildTraceTabs(Results(), TabSet1, tabTraces_, traceTabs_, shownTrace_);
    return shownTrace_ != 0;
}

void TfrmBoresight::TabSet1Click() {
    if (buildingTabs_) return;
    const int tab = TabSet1->currentIndex();
    if (tab < 0 || tab >= static_cast<int>(tabTraces_.size())) return;
    shownTrace_ = tabTraces_[static_cast<std::size_t>(tab)];
    UpdateRangeBar();
    DrawSolution();
}

// ---- The picture file ------------------------------------------------------------------------

bool TfrmBoresight::SaveImage(const QString& path) { return SaveBitmapFile(Chart1->ToImage(Qt::white), path); }

void TfrmBoresight::sbnImageToFileClick() {
    const QString name = AskBitmapFileName(ViewHost().DialogOwner(), "Save Image to File", "BoresightGraph.bmp");
    if (!name.isEmpty()) SaveImage(name);
}

TViewFactory BoresightViewFactory() {
    return [](TViewHost& host) { return new TfrmBoresight(host); };
}
