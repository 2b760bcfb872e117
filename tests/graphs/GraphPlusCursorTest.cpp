// The cursor line and the data grid: placing it by pixel and by value, the grid's texts,
// the fine position, the legend, and the cursor kept across a restart.
#include "GraphFixture.h"

#include "core/RangeSteps.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Chart.h"
#include "views/FrozenGrid.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using GraphCursor = GraphTest;

// Where a user's click lands: the plot's viewport, whose pixels are the plot's.
QWidget* Viewport(TChart* chart) { return static_cast<QAbstractScrollArea*>(chart->PlotWidget())->viewport(); }

int MidY(TChart* chart) {
    return (chart->AxisStartPixel(TChartAxis::Left) + chart->AxisEndPixel(TChartAxis::Left)) / 2;
}

TEST_F(GraphCursor, ClicksOnTheAxisEndsPlaceItAndOnePixelOffCloses) {
    StartWithTraces({1, 2});
    OpenGraph();
    TChart* chart = Chart();
    const int start = chart->AxisStartPixel(TChartAxis::Bottom), end = chart->AxisEndPixel(TChartAxis::Bottom);
    struct Case {
        int px;
        bool on;
    };
    for (const Case& c : {Case{start, true}, Case{start - 1, false}, Case{end, true}, Case{end + 1, false}}) {
        SCOPED_TRACE(c.px);
        QTest::mouseClick(Viewport(chart), Qt::LeftButton, {}, QPoint(c.px, MidY(chart)));
        EXPECT_EQ(ViewSettings.GraphPlusSettings.CursorOn, c.on);
        EXPECT_EQ(Grid()->isVisibleTo(graph), c.on);
        EXPECT_EQ(Control<QWidget>("pnlClientBaseBottom")->height(), c.on ? 130 : 20);
    }
    // The line: dashed, 2 % inside the Y axis ends, at the clicked range.
    QTest::mouseClick(Viewport(chart), Qt::LeftButton, {}, QPoint(end, MidY(chart)));
    const QList<QPointF> line = graph->Series().CursorLine()->Points();
    ASSERT_EQ(line.size(), 2);
    EXPECT_DOUBLE_EQ(line[0].x(), 50);
    const double span = chart->AxisMax(TChartAxis::Left) - chart->AxisMin(TChartAxis::Left);
    EXPECT_NEAR(line[0].y(), chart->AxisMin(TChartAxis::Left) + 0.02 * span, 1e-9);
    EXPECT_EQ(Grid()->Cell(0, 0), "@ 50.0 yards");
    EXPECT_EQ(Grid()->Cell(2, 0), "Drop inches");
    EXPECT_EQ(Grid()->Cell(9, 0), "Zero Adj. MOA");
    EXPECT_EQ(Grid()->Cell(0, 1), "       Trace 1:");
    EXPECT_EQ(Grid()->Cell(0, 3), "           ---   ");
    EXPECT_EQ(Grid()->Cell(7, 1), QString::number(SharedState.ResultVelocity[1][50], 'f', 0));
}

// The dashed line as the chart shows it: pixels of the cursor's colour on the plot.
int CursorLinePixels(TfrmGraphPlus* graph) {
    const QImage shot = graph->Series().Chart()->PlotWidget()->grab().toImage();
    const QRgb cursor = graph->Series().CursorLine()->Color().rgb();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y) == cursor;
    return n;
}

// A click outside the axes on any side closes the grid and takes the line off the chart as
// it is drawn, as the close button does.
TEST_F(GraphCursor, AClickOutsideTheAxesTakesTheLineOffTheChart) {
    StartWithTraces({1, 2});
    OpenGraph();
    TChart* chart = Chart();
    const int left = chart->AxisStartPixel(TChartAxis::Bottom), right = chart->AxisEndPixel(TChartAxis::Bottom);
    const int top = chart->AxisStartPixel(TChartAxis::Left), bottom = chart->AxisEndPixel(TChartAxis::Left);
    const QPoint inside((left + right) / 2, MidY(chart));
    for (const QPoint outside : {QPoint(left - 3, MidY(chart)), QPoint(right + 3, MidY(chart)),
                                 QPoint(inside.x(), top - 3), QPoint(inside.x(), bottom + 3)}) {
        SCOPED_TRACE(testing::Message() << outside.x() << ", " << outside.y());
        QTest::mouseClick(Viewport(chart), Qt::LeftButton, {}, inside);
        ASSERT_TRUE(ViewSettings.GraphPlusSettings.CursorOn);
        ASSERT_GT(CursorLinePixels(graph), 0);
        QTest::mouseClick(Viewport(chart), Qt::LeftButton, {}, outside);
        EXPECT_FALSE(Grid()->isVisibleTo(graph));
        EXPECT_EQ(CursorLinePixels(graph), 0);
    }
}

TEST_F(GraphCursor, AValueHalfwayBetweenPixelsGoesRight) {
    StartWithTraces({1});
    OpenGraph();
    TChart* chart = Chart();
    const int p = chart->AxisStartPixel(TChartAxis::Bottom) + 40;
    const double half = (chart->PixelToValue(TChartAxis::Bottom, p) + chart->PixelToValue(TChartAxis::Bottom, p + 1)) / 2;
    EXPECT_EQ(graph->Cursor().ValueToPixel(half), p + 1);
    EXPECT_EQ(graph->Cursor().ValueToPixel(half - 1e-9), p);
    graph->Cursor().SetAtValue(half);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.CursorPixelX, p + 1);
    // Off the axis the cursor goes.
    graph->Cursor().SetAtValue(51);
    EXPECT_FALSE(ViewSettings.GraphPlusSettings.CursorOn);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.CursorPos, -1.0);
}

TEST_F(GraphCursor, TimeAxisTextsAndATraceThatNeverGetsThere) {
    StartWithTraces({1, 2});
    OpenGraph();
    Control<QComboBox>("cbXaxisType")->setCurrentIndex(1);
    graph->cbXaxisTypeClick();
    // Trace 2 stops early: it never reaches the cursor's time.
    FillSyntheticRows(1, RangeRowCount());
    FillSyntheticRows(2, RangeRowCount(), 30);
    graph->BuildSeries();
    graph->Cursor().SetAtValue(0.04);
    ASSERT_TRUE(ViewSettings.GraphPlusSettings.CursorOn);
    EXPECT_TRUE(Grid()->Cell(0, 0).startsWith("@ 0.04"));
    EXPECT_TRUE(Grid()->Cell(0, 0).endsWith(" Sec."));
    EXPECT_EQ(Grid()->Cell(0, 0).section(' ', 1, 1).section('.', 1).size(), 5);
    EXPECT_EQ(Grid()->ColCount(), 9);
    EXPECT_EQ(Grid()->Cell(6, 0), "Range yards");
    EXPECT_EQ(Grid()->Cell(0, 2), "       Trace 2:");
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(Grid()->Cell(c, 2), "") << c;
    // Range at 0.04 s on the synthetic rows (time 0.001 per yard): 40 yards.
    EXPECT_NEAR(Grid()->Cell(6, 1).toDouble(), 40.0, 0.1);
    ViewSettings.GraphPlusSettings.TOFInSeconds = false;
    graph->BuildSeries();
    graph->Cursor().SetAtValue(40);
    EXPECT_TRUE(Grid()->Cell(0, 0).endsWith(" Msec."));
    EXPECT_EQ(Grid()->Cell(0, 0).section(' ', 1, 1).section('.', 1).size(), 2);
}

TEST_F(GraphCursor, AnglesAtTheMuzzleHaveNoValue) {
    StartWithTraces({1});
    ViewState.MOAPath = true;
    OpenGraph();
    SelectKind(rqPath);
    // The window begins at 0, so the angle axis does; the cursor at range 0.
    graph->Cursor().SetAtPixel(Chart()->AxisStartPixel(TChartAxis::Bottom), MidY(Chart()));
    ASSERT_TRUE(ViewSettings.GraphPlusSettings.CursorOn);
    EXPECT_EQ(Grid()->Cell(5, 1), "");
    EXPECT_NE(Grid()->Cell(7, 1), "");
    EXPECT_EQ(Grid()->Cell(5, 0), "Path MOA");
}

// At the muzzle in metric units the drop and path are a rounding error off zero: the
// grid (and the printout, which prints its cells) shows them as every number of the
// program is shown, "0.00", never "-0.00".
TEST_F(GraphCursor, ValuesThatRoundToZeroShowNoSign) {
    StartWithTraces({1, 2, 3}, true);
    OpenGraph();
    graph->Cursor().SetAtValue(0);
    ASSERT_TRUE(ViewSettings.GraphPlusSettings.CursorOn);
    int zeros = 0;
    for (int t = 1; t <= 3; ++t)
        for (int c = 1; c < Grid()->ColCount(); ++c) {
            const QString cell = Grid()->Cell(c, t);
            EXPECT_FALSE(cell.startsWith("-") && cell.toDouble() == 0) << "trace " << t << " column " << c << ": "
                                                                        << cell.toStdString();
            if (!cell.isEmpty() && cell.toDouble() == 0) ++zeros;
        }
    EXPECT_GT(zeros, 0) << "no value at the muzzle reads zero";
}

TEST_F(GraphCursor, FinePositionStopsFourPixelsFromTheEnds) {
    StartWithTraces({1});
    OpenGraph();
    TChart* chart = Chart();
    const int end = chart->AxisEndPixel(TChartAxis::Bottom);
    graph->Cursor().SetAtPixel(end - 6, MidY(chart));
    Control<QToolButton>("btnFinePosRight")->click();
    EXPECT_EQ(ViewSettings.GraphPlusSettings.CursorPixelX, end - 5);
    Control<QToolButton>("btnFinePosRight")->click();
    Control<QToolButton>("btnFinePosRight")->click();
    EXPECT_EQ(ViewSettings.GraphPlusSettings.CursorPixelX, end - 4);
    const int start = chart->AxisStartPixel(TChartAxis::Bottom);
    graph->Cursor().SetAtPixel(start + 5, MidY(chart));
    Control<QToolButton>("btnFinePosLeft")->click();
    Control<QToolButton>("btnFinePosLeft")->click();
    EXPECT_EQ(ViewSettings.GraphPlusSettings.CursorPixelX, start + 4);
}

TEST_F(GraphCursor, SwitchingOffEveryTraceClosesTheGridAndPrinting) {
    StartWithTraces({1, 2});
    OpenGraph();
    graph->Cursor().SetAtValue(25);
    auto box = [this](int t) { return qobject_cast<QCheckBox*>(Chart()->LegendBox(graph->Series().Trace(t))); };
    box(1)->click();
    EXPECT_TRUE(ViewSettings.GraphPlusSettings.CursorOn);
    EXPECT_EQ(Grid()->Cell(0, 1), "           ---   ");
    EXPECT_EQ(Grid()->Cell(1, 1), "");
    EXPECT_FALSE(ViewSettings.GraphPlusSettings.TraceShown[1]);
    box(2)->click();
    EXPECT_FALSE(ViewSettings.GraphPlusSettings.CursorOn);
    EXPECT_FALSE(Control<QToolButton>("sbnImageToFile")->isEnabled());
    box(2)->click();
    EXPECT_TRUE(Control<QToolButton>("sbnImageToFile")->isEnabled());
    // A trace switched off keeps its points.
    EXPECT_EQ(graph->Series().Trace(1)->Count(), 51);
}

TEST_F(GraphCursor, ComesBackAtTheSameRangeAfterAMetricRestart) {
    StartWithTraces({1}, true);
    OpenGraph();
    graph->Cursor().SetAtValue(30);
    ASSERT_TRUE(ViewSettings.GraphPlusSettings.CursorOn);
    const double meters = ViewSettings.GraphPlusSettings.CursorPos;
    graph->SaveSettings();
    graph->SaveSettings(); // a project save, then the close: converted once
    EXPECT_NEAR(ViewSettings.GraphPlusSettings.CursorPos, meters * 1.0936133, 1e-4);
    EXPECT_TRUE(ViewSettings.GraphPlusSettings.CursorOn);
    graph->CloseView();
    QApplication::processEvents();
    OpenGraph();
    ASSERT_TRUE(Control<QTimer>("TimerRestart1")->isActive());
    QTest::qWait(200);
    EXPECT_TRUE(ViewSettings.GraphPlusSettings.CursorOn);
    EXPECT_NEAR(graph->Cursor().X(), meters, 0.2);
    EXPECT_TRUE(Grid()->Cell(0, 0).endsWith(" meters"));
}

} // namespace
