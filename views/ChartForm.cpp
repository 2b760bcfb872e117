// The Chart Zero Adj. view.
#include "ChartForm.h"

#include "ChartCtlForm.h"
#include "FrozenGrid.h"
#include "core/DesktopSettings.h"
#include "core/RangeSteps.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/GradientLabel.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "platform/SpeedButtons.h"

#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr THelpContext HelpContextChart = 59_help;
constexpr int SidePanelWidth = 25;

} // namespace

std::string ZeroAdjHeading(const TResultData& data, const std::string& opening, std::size_t keep) {
    return (opening + data.SightUnitSymbol.str()).substr(0, keep) + ")";
}

TChartForm::TChartForm(TViewHost& host, QWidget* parent)
    : TTraceTabForm(TViewId::ChartZeroAdj, host, ViewState.ChartOpen, ViewState.ChartTrace,
                    ViewSettings.ChartPlacement, "Chart Zero Adj. For Trace ", parent) {
    setObjectName("ChartForm");
    SetHelpContext(this, HelpContextChart);
    UseSharedPopupMenu();

    QWidget* heading = NewPanel(this, "Panel2");
    lblZeroAdjHeading = new QLabel(heading);
    lblZeroAdjHeading->setObjectName("lblZeroAdjHeading");
    lblZeroAdjHeading->setFont(ArialFont(18));
    lblZeroAdjHeading->setAlignment(Qt::AlignCenter);
    auto* newZero = new QLabel("New Zero Range", heading);
    newZero->setObjectName("Label1");
    QFont bold = newZero->font();
    bold.setBold(true);
    newZero->setFont(bold);
    newZero->setAlignment(Qt::AlignCenter);
    newZero->setToolTip("Range you want to zero at");
    auto* top = new QVBoxLayout(heading);
    top->setContentsMargins(0, 2, 0, 2);
    top->setSpacing(0);
    top->addWidget(lblZeroAdjHeading);
    top->addWidget(newZero);

    QWidget* left = NewPanel(this, "Panel3");
    left->setFixedWidth(SidePanelWidth);
    Label2 = new TGradientLabel("Zero Range", left);
    Label2->setObjectName("Label2");
    Label2->setFont(bold);
    Label2->SetVertical(true);
    auto* side = new QVBoxLayout(left);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(Label2);
    QWidget* right = NewPanel(this, "Panel4");
    right->setFixedWidth(SidePanelWidth);
    NewGrid(21, 1);
    LayOutForm(heading, left, right);
    TabSet()->setToolTip("Click tab to select Trace");
    connect(PrintButton(), &QToolButton::clicked, this, [this] { PrintChart(); });
    connect(FileButton(), &QToolButton::clicked, this, [this] { FileBtnClick(); });
    connect(ControlsButton(), &QToolButton::clicked, this, [this] { ControlsBtnClick(); });
}

void TChartForm::InitView() {
    PlaceWindow(QSize(300, 260));
    ApplyColors();
    Label2->setText("Zero Range");
    lblZeroAdjHeading->setText(FromAnsi(ZeroAdjHeading(ViewHost().ResultRecord(), "Zero Adjustment (", 27)));
    ShowRememberedTrace();
}

void TChartForm::SightUnitChanged() {
    lblZeroAdjHeading->setText(FromAnsi(ZeroAdjHeading(ViewHost().ResultRecord(), "Zero Adjustment (", 27)));
    TracesChanged();
}

void TChartForm::FillGrid(const TResultData& handed) {
    const TResultData& data = Keep(handed);
    ViewHost().BeginBusy("");
    Chart = ChartWindowOf(data.Scale, LastRangeColumn(data.Scale), ViewState.ChartIncrement, ChartStart);
    ViewState.ChartIncrement = Chart.intervals.increment;
    ChartStart = Chart.start;
    Grid()->ClearCells();
    Grid()->SetColCount(Chart.size + 1);
    Grid()->SetRowCount(Chart.size + 1);
    ChartRangeLabel = data.RangeLabel;
    for (int r = 0; r <= Chart.size; ++r)
        for (int c = 0; c <= Chart.size; ++c) Grid()->SetCell(c, r, FromAnsi(TableCell(c, r).Text));
    ViewHost().EndBusy(0);
}

TShownNumber TChartForm::TableCell(int c, int r) const {
    if (r == 0 && c == 0) return {ChartRangeLabel};
    // The ranges head the columns and the rows, each the interval's multiple.
    const auto range = [this](int i) { return Chart.start + i - 1; };
    if (r == 0 || c == 0) return ShownWhole(range(r + c) * Chart.intervals.rowStep);
    const int perRow = Chart.intervals.stepsPerRow;
    return ChartCell(Results(), ShownTrace(), range(r) * perRow, range(c) * perRow);
}

void TChartForm::FormActivate() {
    if (!ViewState.ChartOpen) return;
    if (ViewHost().RecalcIfStale()) return;
    // The angle flags play no part: the zero adjustment is always an angle.
    if (HostResultsDiffer({})) FillGrid(ViewHost().ResultRecord());
}

void TChartForm::ControlsBtnClick() {
    TChartCtlForm dialog(ViewHost().DialogOwner());
    dialog.setFixedSize(324, 228);
    RunControls(dialog, "Chart Control", [this, &dialog] { dialog.InitDialog(ViewHost().ResultRecord(), ChartStart); });
}

void TChartForm::ApplyColors() {
    ColorForm(DesktopSettings.ChartWindowColor);
    Label2->SetColors(ColorToQColor(DesktopSettings.ChartWindowColor), ColorToQColor(clBtnFace));
}

TViewFactory ChartViewFactory() {
    return [](TViewHost& host) { return new TChartForm(host); };
}
