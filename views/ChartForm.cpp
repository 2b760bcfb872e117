#include "ChartForm.h"

#include "ChartCtlForm.h"
#include "FrozenGrid.h"
#include "TraceTabs.h"
#include "core/DesktopSettings.h"
#include "core/Host.h"
#include "core/RangeSteps.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "platform/GradientLabel.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "platform/SpeedButtons.h"
#include "shell/WindowBounds.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr THelpContext HelpContextChart = 59_help;
constexpr int SidePanelWidth = 25;

} // namespace

std::string ZeroAdjHeading(const std::string& opening, std::size_t keep) {
    return (opening + SightUnitSymbol.str()).substr(0, keep) + ")";
}

TChartForm::TChartForm(TViewHost& host, QWidget* parent) : TViewForm(TViewId::ChartZeroAdj, host, parent) {
    setObjectName("ChartForm");
    SetHelpContext(this, HelpContextChart);
    UseSharedPopupMenu();

    Panel2 = NewPanel(this, "Panel2");
    lblZeroAdjHeading = new QLabel(Panel2);
    lblZeroAdjHeading->setObjectName("lblZeroAdjHeading");
    QFont headingFont("Arial");
    headingFont.setPixelSize(18);
    lblZeroAdjHeading->setFont(headingFont);
    lblZeroAdjHeading->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel("New Zero Range", Panel2);
    Label1->setObjectName("Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setToolTip("Range you want to zero at");
    auto* top = new QVBoxLayout(Panel2);
    top->setContentsMargins(0, 2, 0, 2);
    top->setSpacing(0);
    top->addWidget(lblZeroAdjHeading);
    top->addWidget(Label1);

    Panel3 = NewPanel(this, "Panel3");
    Panel3->setFixedWidth(SidePanelWidth);
    Label2 = new TGradientLabel("Zero Range", Panel3);
    Label2->setObjectName("Label2");
    Label2->setFont(bold);
    Label2->SetVertical(true);
    auto* left = new QVBoxLayout(Panel3);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(Label2);
    Panel4 = NewPanel(this, "Panel4");
    Panel4->setFixedWidth(SidePanelWidth);
    StringGrid1 = new TFrozenGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->SetDefaultRowHeight(21);
    StringGrid1->SetColCount(2);
    StringGrid1->SetRowCount(2);
    StringGrid1->SetFixedCols(1);
    StringGrid1->SetFixedRows(1);
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(Panel3);
    middle->addWidget(StringGrid1, 1);
    middle->addWidget(Panel4);

    const TViewBottomBar bar = NewViewBottomBar(this);
    TabSet1 = bar.TabSet1;
    TabSet1->setToolTip("Click tab to select Trace");
    Panel1 = bar.Panel1;
    ControlsBtn = bar.ControlsBtn;
    PrintBtn = bar.PrintBtn;
    FileBtn = bar.FileBtn;
    connect(TabSet1, &QTabBar::currentChanged, this, [this] { TabSet1Click(); });
    connect(PrintBtn, &QToolButton::clicked, this, [this] { PrintChart(); });
    connect(FileBtn, &QToolButton::clicked, this, [this] { FileBtnClick(); });
    connect(ControlsBtn, &QToolButton::clicked, this, [this] { ControlsBtnClick(); });

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(Panel2);
    form->addLayout(middle, 1);
    form->addLayout(bar.Layout);
    setWindowTitle(QString());
}

void TChartForm::InitView() {
    ChartOpen = false;
    if (QMdiSubWindow* window = Window()) {
        window->setMinimumSize(300, 260);
        SetBounds(window, ChartPlacement);
        if (QMdiArea* area = window->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
                if (active && active == Window()) FormActivate();
            });
    }
    ApplyColors();
    Label2->setText("Zero Range");
    lblZeroAdjHeading->setText(FromAnsi(ZeroAdjHeading("Zero Adjustment (", 27)));
    ShownTrace = TraceIsActive(ChartTrace) ? ChartTrace : FirstActiveTrace();
    if (ShownTrace == 0) {
        CloseView();
        return;
    }
    Host().ProcessMessages();
    ChartRefreshed = false;
    if (ResultsStale) ViewHost().RecalcTraces();
    if (!ChartRefreshed) UpdateTabs();
    ChartOpen = true;
}

void TChartForm::TracesChanged() {
    ChartOpen = false;
    ShownTrace = FirstActiveTrace();
    if (ShownTrace == 0) {
        CloseView();
        return;
    }
    UpdateTabs();
    ChartOpen = true;
}

void TChartForm::SightUnitChanged() {
    lblZeroAdjHeading->setText(FromAnsi(ZeroAdjHeading("Zero Adjustment (", 27)));
    TracesChanged();
}

void TChartForm::UpdateTabs() {
    ChartRefreshed = true;
    BuildTraceTabs(TabSet1, ChartTabTrace, ChartTraceTab, ShownTrace);
    TabSet1Click();
}

void TChartForm::TabSet1Click() {
    if (!TraceIsActive(ShownTrace)) return;
    const int tab = TabSet1->currentIndex();
    if (tab < 0) return;
    ShownTrace = ChartTabTrace[static_cast<std::size_t>(tab)];
    ChartTrace = ShownTrace;
    setWindowTitle(QString("Chart Zero Adj. For Trace %1:  ").arg(ShownTrace) +
                   FromAnsi(TraceInputs[static_cast<std::size_t>(ShownTrace)][tf::TraceName].str()));
    FillGrid();
}

void TChartForm::FillGrid() {
    ViewHost().BeginBusy("");
    Chart = ChartWindowOf(RangeScale, LastRangeColumn(RangeScale), ChartIncrement, ChartStart);
    ChartIncrement = Chart.intervals.increment;
    ChartStart = Chart.start;
    StringGrid1->ClearCells();
    StringGrid1->SetColCount(Chart.size + 1);
    StringGrid1->SetRowCount(Chart.size + 1);
    const TResultData data = CurrentResultData();
    ChartRangeLabel = data.RangeLabel;
    StringGrid1->SetCell(0, 0, FromAnsi(ChartRangeLabel));
    const int step = Chart.intervals.rowStep, perRow = Chart.intervals.stepsPerRow;
    for (int r = 1; r <= Chart.size; ++r) {
        const int l = Chart.start + r - 1;
        StringGrid1->SetCell(r, 0, QString::number(l * step));
        StringGrid1->SetCell(0, r, QString::number(l * step));
        for (int c = 1; c <= Chart.size; ++c)
            StringGrid1->SetCell(
                c, r, FromAnsi(ChartCellText(data, ShownTrace, l * perRow, (Chart.start + c - 1) * perRow)));
    }
    ChartNeedsRefresh = false;
    ViewHost().EndBusy(0);
}

void TChartForm::FormActivate() {
    if (!ChartOpen) return;
    if (ViewHost().RecalcIfStale()) return;
    if (ChartNeedsRefresh) FillGrid();
}

void TChartForm::ControlsBtnClick() {
    TChartCtlForm dialog(ViewHost().DialogOwner());
    dialog.setFixedSize(324, 228);
    const QRect main = ViewHost().FrameRect();
    dialog.move(main.left() + (main.width() - dialog.width()) / 2, main.top() + 70);
    dialog.setWindowTitle("Chart Control");
    SetShowHint(&dialog, ShowHints);
    DialogTrace = ShownTrace;
    ErrorCode = 0;
    dialog.InitDialog();
    // Apply accepts the dialog; Cancel rejects it (and sets ErrorCode for other readers).
    if (ShowModal(dialog) == QDialog::Accepted) FillGrid();
}

void TChartForm::ApplyColors() {
    const QColor window = ColorToQColor(ChartWindowColor);
    const QColor edit = ColorToQColor(EditBoxColor);
    SetWindowColor(this, ChartWindowColor);
    for (QWidget* panel : {Panel1, Panel2, Panel3, Panel4})
        SetWindowColor(panel, ChartWindowColor);
    Label2->SetColors(window, ColorToQColor(clBtnFace));
    StringGrid1->SetFixedColor(window);
    StringGrid1->SetColor(edit);
    ColorTraceTabs(TabSet1, window, edit);
}

void TChartForm::StorePlacement() {
    if (QMdiSubWindow* window = Window()) ChartPlacement = BoundsOf(window);
}

void TChartForm::resizeEvent(QResizeEvent* event) {
    TViewForm::resizeEvent(event);
    if (ChartOpen) StorePlacement();
}

void TChartForm::closeEvent(QCloseEvent* event) {
    if (!Closed()) {
        ChartOpen = false;
        if (ShownTrace >= 1) ChartTrace = ShownTrace;
    }
    TViewForm::closeEvent(event);
}

TViewFactory ChartViewFactory() {
    return [](TViewHost& host) { return new TChartForm(host); };
}
