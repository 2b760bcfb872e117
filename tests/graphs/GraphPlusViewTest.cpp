// The Graph Traces window through its real widgets: opening, the series over the range
// window, the time axis, the slider across a scale change, the X-axis switch, the option
// marks, the Mach bars and the failed rows.
#include "GraphFixture.h"

#include "core/FieldLimits.h"
#include "core/RangeSteps.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "graphs/SoundSpeed.h"
#include "platform/Chart.h"
#include "platform/RangeSlider.h"
#include "views/FrozenGrid.h"
#include "shell/TraceWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QTabBar>
#include <cmath>
#include <string>

namespace {

using GraphView = GraphTest;

TEST_F(GraphView, OpensOnTheDropGraphOverRange) {
    StartWithTraces({1, 2});
    ASSERT_NE(OpenGraph(), nullptr);
    EXPECT_TRUE(ViewState.GraphPlusOpen);
    EXPECT_EQ(graph->windowTitle(), "Graph Traces");
    EXPECT_EQ(Control<QTabBar>("TabSet1")->currentIndex(), rqDrop);
    EXPECT_EQ(Control<QTabBar>("TabSet1")->count(), 9);
    EXPECT_EQ(Control<QComboBox>("cbXaxisType")->currentText(), "Range");
    EXPECT_EQ(Control<QComboBox>("cbMachNumberList")->count(), 17);
    EXPECT_EQ(Control<QComboBox>("cbMachNumberList")->itemText(16), "Mach 2.0 bars");
    EXPECT_EQ(Control<TRangeSlider>("AdvSmoothScrollBar1")->Position(), 0);
    EXPECT_EQ(Control<TRangeSlider>("AdvSmoothScrollBar1")->PageSize(), 50);
    EXPECT_EQ(Chart()->Title(), "Bullet Drop");
    EXPECT_EQ(Chart()->AxisTitle(TChartAxis::Bottom), "Range in Yards");
    EXPECT_EQ(Chart()->AxisTitle(TChartAxis::Left), "Inches");
    EXPECT_FALSE(ViewSettings.GraphPlusSettings.CursorOn);
    EXPECT_FALSE(Grid()->isVisibleTo(graph));
    EXPECT_NE(graph->Series().Trace(2), nullptr);
    EXPECT_EQ(graph->Series().Trace(3), nullptr); // trace 3 is not open
    // Scale 4, rows 1 yard apart: rows 0..50, every one plotted, with the engine's results.
    const QList<QPointF> points = PointsOf(1);
    ASSERT_EQ(points.size(), 51);
    EXPECT_EQ(points.back().x(), 50);
    EXPECT_DOUBLE_EQ(points[30].y(), -SharedState.ResultDrop[1][30]);
    EXPECT_LT(points.back().y(), 0);
    EXPECT_EQ(Chart()->LegendBox(graph->Series().Trace(2)) != nullptr, true);
    EXPECT_EQ(graph->Series().Trace(1)->Title(), "Trace 1: 308 Win 168    ");
    // The zero line, dashed and out of the legend.
    EXPECT_EQ(graph->Series().ZeroLine()->Points(), (QList<QPointF>{{0, 0}, {50, 0}}));
    EXPECT_TRUE(graph->Series().ZeroLine()->Dashed());
    EXPECT_EQ(Chart()->LegendBox(graph->Series().ZeroLine()), nullptr);
}

TEST_F(GraphView, TheNineTabsShowWholeAtTheDefaultSize) {
    StartWithTraces({1});
    ASSERT_NE(OpenGraph(), nullptr);
    QApplication::processEvents();
    ASSERT_LE(graph->width(), 600); // the default window is 600 x 500
    const QTabBar* tabs = Control<QTabBar>("TabSet1");
    ASSERT_EQ(tabs->count(), 9);
    // None hidden behind the scroll arrows, none cut at either end.
    EXPECT_GE(tabs->tabRect(0).left(), 0);
    EXPECT_LE(tabs->tabRect(8).right(), tabs->width() - 1);
    EXPECT_TRUE(graph->rect().contains(QRect(tabs->mapTo(graph, QPoint(0, 0)), tabs->size())));
}

// The sight-unit box at the chart's lower left shows every unit's symbol whole as soon as
// the unit changes, and on the chart's own colour under every desktop colour preset.
TEST_F(GraphView, TheSightUnitBoxFitsItsSymbolAndSitsOnTheChartsColour) {
    StartWithTraces({1});
    ASSERT_NE(OpenGraph(), nullptr);
    QCheckBox* box = Control<QCheckBox>("cbSightAdjUnits");
    for (const char* unit : {"CPHM1", "MRad1", "IPHY1", "MDot1", "IPHM1", "MOA1"}) {
        SCOPED_TRACE(unit);
        form->Item(unit)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(box->text().toStdString(), SharedState.SightUnitSymbol.str());
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_EQ(box->y() + box->height() + 2, Chart()->PlotWidget()->height()); // still at the bottom
    }
    for (const char* preset : {"Desktopcolors1", "N2Desktopcolors1", "N3Desktopcolors1"}) {
        SCOPED_TRACE(preset);
        form->Item(preset)->trigger();
        QApplication::processEvents();
        const QImage shot = box->grab().toImage();
        const QRgb chart = Chart()->Background().rgb();
        for (const QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, 0), QPoint(shot.width() - 1, shot.height() - 1)})
            EXPECT_EQ(shot.pixel(corner), chart) << corner.x() << ", " << corner.y();
    }
}

TEST_F(GraphView, SeriesFollowTheWindowStrideAndAngles) {
    StartWithTraces({1, 2, 3});
    OpenGraph();
    struct Case {
        int scale, page, position, kind;
        bool angle;
        double firstX, lastX;
        int count;
        QPointF first; // the first point when it is a fixed one
        bool fixedFirst;
    };
    const Case cases[] = {
        {12, 6000, 0, rqVelocity, false, 0, 6000, 101, {}, false},  // rows 0..1200, stride 12
        {9, 250, 3000, rqVelocity, false, 2750, 3000, 51, {}, false}, // the slider at its end
        {4, 50, 0, rqDrop, true, 0, 50, 51, {0, 0}, true},          // (0, 0), then row 1
        {4, 50, 0, rqPath, true, 1, 50, 50, {}, false},             // an angle starts at row 1
        {4, 50, 0, rqZeroAdj, false, 1, 50, 50, {}, false},         // never at row 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " kind " << c.kind);
        SharedState.RangeScale = c.scale;
        ViewState.MOADrop = ViewState.MOAPath = c.angle;
        form->RecalcTraces();
        ViewSettings.GraphPlusSettings.SliderPage = c.page;
        ViewSettings.GraphPlusSettings.SliderPos = c.position;
        ViewSettings.GraphPlusSettings.ScaleAtSave = 0;
        graph->SetRangeWindow();
        SelectKind(c.kind);
        graph->BuildSeries();
        for (int t = 1; t <= 3; ++t) {
            const QList<QPointF> points = PointsOf(t);
            ASSERT_EQ(points.size(), c.count);
            EXPECT_DOUBLE_EQ(points.front().x(), c.firstX);
            EXPECT_DOUBLE_EQ(points.back().x(), c.lastX);
            if (c.fixedFirst) {
                EXPECT_EQ(points.front(), c.first);
            }
            if (c.angle) {
                EXPECT_NEAR(points.back().y(), PlottedValue(c.kind, t, 50, graph->Series().Units()), 1e-12);
            }
        }
        if (c.kind == rqZeroAdj) {
            EXPECT_EQ(graph->Series().ZeroLine()->Points().front(), QPointF(0, 0));
        }
    }
}

// The path as an angle at row 50 in both unit systems and two sight units, from the
// engine's own path (inches or centimetres) and the range in feet.
class GraphAngles : public GraphTest, public testing::WithParamInterface<std::tuple<bool, std::uint8_t>> {};

TEST_P(GraphAngles, PathAnglesConvertTheDisplayedLength) {
    const auto [metric, unit] = GetParam();
    StartWithTraces({1}, metric);
    SharedState.SightAdjUnit = unit;
    SelectSightUnit();
    ViewState.MOAPath = true;
    SharedState.TraceNeedsRecalc[1] = 1;
    OpenGraph();
    SelectKind(rqPath);
    graph->BuildSeries();
    const QList<QPointF> points = PointsOf(1);
    ASSERT_EQ(points.back().x(), 50);
    const double inches = SharedState.ResultPath[1][50] * (metric ? 1 / 2.54 : 1.0);
    const double feet = 50 * (metric ? 3.2808399 : 3.0);
    const double moa = inches / (feet * 1.047197551 / 300);
    EXPECT_NEAR(points.back().y(), moa * SharedState.SightUnitFactor, 1e-4 * std::fabs(moa));
    EXPECT_GT(std::fabs(moa), 0.05) << "a path that shows the conversion";
    SharedState.SightAdjUnit = SightUnitMOA;
    SelectSightUnit();
}

INSTANTIATE_TEST_SUITE_P(UnitsAndSightUnits, GraphAngles,
                         testing::Values(std::tuple{false, SightUnitMOA}, std::tuple{true, SightUnitMOA},
                                         std::tuple{true, SightUnitMRad}),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Metric" : "English") +
                                    (std::get<1>(info.param) == SightUnitMRad ? "MRad" : "MOA");
                         });

TEST_F(GraphView, TheTimeAxisTrimsEveryTraceToOneSpan) {
    StartWithTraces({1, 2});
    SharedState.TraceInputs[2][tf::MuzzleVel] = "2200";
    OpenGraph();
    Control<QComboBox>("cbXaxisType")->setCurrentIndex(1);
    graph->cbXaxisTypeClick();
    SelectKind(rqVelocity);
    EXPECT_EQ(Chart()->AxisTitle(TChartAxis::Bottom), "Time Of Flight in Seconds");
    EXPECT_EQ(Control<QTabBar>("TabSet1")->tabText(rqTOF), "Range");
    const QList<QPointF> fast = PointsOf(1), slow = PointsOf(2);
    EXPECT_DOUBLE_EQ(fast.front().x(), 0.0);
    EXPECT_DOUBLE_EQ(slow.front().x(), 0.0);
    // The slower trace takes longer to 50 yards: the span ends there, and the faster trace
    // ends with a point interpolated at that time.
    EXPECT_DOUBLE_EQ(slow.back().x(), SharedState.ResultTOF[2][50]);
    EXPECT_DOUBLE_EQ(fast.back().x(), SharedState.ResultTOF[2][50]);
    // The faster trace got further by then: its velocity there is below its velocity at 50.
    EXPECT_LT(fast.back().y(), SharedState.ResultVelocity[1][50]);
    EXPECT_GT(fast.back().y(), SharedState.ResultVelocity[1][RangeRowCount()]);
    // Milliseconds change only the X values.
    ViewSettings.GraphPlusSettings.TOFInSeconds = false;
    graph->BuildSeries();
    EXPECT_DOUBLE_EQ(PointsOf(2).back().x(), SharedState.ResultTOF[2][50] * 1000);
    EXPECT_DOUBLE_EQ(PointsOf(2).back().y(), slow.back().y());
}

TEST_F(GraphView, TheSliderKeepsTheStartAcrossAScaleChange) {
    StartWithTraces({1});
    SharedState.RangeScale = 5; // 1000
    OpenGraph();
    ViewSettings.GraphPlusSettings.SliderPage = 100;
    ViewSettings.GraphPlusSettings.SliderPos = 500;
    graph->SetRangeWindow();
    graph->BuildSeries();
    EXPECT_DOUBLE_EQ(PointsOf(1).front().x(), 450);
    SharedState.RangeScale = 7; // 2000
    form->RecalcTraces();
    EXPECT_EQ(Control<TRangeSlider>("AdvSmoothScrollBar1")->Position(), 474);
    EXPECT_NEAR(PointsOf(1).front().x(), 450, 1.0);
    // A page below the scale's smallest is raised; one above its maximum is cut.
    Control<TRangeSlider>("AdvSmoothScrollBar1")->SetPageSize(10);
    EXPECT_EQ(ViewSettings.GraphPlusSettings.SliderPage, 50);
    ViewSettings.GraphPlusSettings.SliderPage = 9000;
    graph->SetRangeWindow();
    EXPECT_EQ(Control<TRangeSlider>("AdvSmoothScrollBar1")->PageSize(), 2000);
}

TEST_F(GraphView, SwitchingToTimeWithZeroAdjSelectsRangeAndClosesTheGrid) {
    StartWithTraces({1});
    OpenGraph();
    SelectKind(rqZeroAdj);
    graph->Cursor().SetAtValue(20);
    ASSERT_TRUE(ViewSettings.GraphPlusSettings.CursorOn);
    Control<QComboBox>("cbXaxisType")->setCurrentIndex(1);
    graph->cbXaxisTypeClick();
    EXPECT_EQ(Control<QTabBar>("TabSet1")->count(), 8);
    EXPECT_EQ(Control<QTabBar>("TabSet1")->currentIndex(), rqTOF);
    EXPECT_EQ(Control<QTabBar>("TabSet1")->tabText(rqTOF), "Range");
    EXPECT_EQ(Chart()->Title(), "Range");
    EXPECT_FALSE(ViewSettings.GraphPlusSettings.CursorOn);
    EXPECT_EQ(Grid()->Cell(0, 0), "");
}

TEST_F(GraphView, OptionMarksAreNormalisedWhenTheMenuOpens) {
    StartWithTraces({1});
    OpenGraph();
    const struct {
        int size, normal;
        const char* item;
    } cases[] = {{4, 3, "MachMedium"}, {7, 5, "MachLarge"}, {0, 2, "MachSmall"}, {5, 5, "MachLarge"}};
    for (const auto& c : cases) {
        ViewSettings.GraphPlusSettings.MachBarSize = c.size;
        ViewSettings.GraphPlusSettings.CursorWidth = c.size;
        graph->RestoreOptionMarks();
        EXPECT_EQ(ViewSettings.GraphPlusSettings.MachBarSize, c.normal);
        EXPECT_TRUE(Control<QAction>(c.item)->isChecked());
        EXPECT_EQ(ViewSettings.GraphPlusSettings.CursorWidth, std::clamp(c.size, 1, 3));
    }
    // The zero line is offered for drop, path, wind drift and zero adjustment only.
    SelectKind(rqVelocity);
    graph->RestoreOptionMarks();
    EXPECT_FALSE(Control<QAction>("ShowZeroLine1")->isEnabled());
    EXPECT_FALSE(Control<QAction>("TOFInMsec1")->isEnabled());
    // The items act on the mark they showed.
    SelectKind(rqPath);
    graph->RestoreOptionMarks();
    Control<QAction>("ShowZeroLine1")->trigger();
    EXPECT_FALSE(ViewSettings.GraphPlusSettings.ZeroLine);
    EXPECT_TRUE(graph->Series().ZeroLine()->Points().isEmpty());
}

TEST_F(GraphView, MachBarsSitWhereTheVelocityCrossesTheMachSpeed) {
    StartWithTraces({1, 2});
    SharedState.TraceInputs[2][tf::WindClock] = "6:00"; // a 10 mph tail wind
    SharedState.RangeScale = 10;                        // 4000 yards: the bullet goes subsonic
    OpenGraph();
    ViewSettings.GraphPlusSettings.SliderPage = 4000;
    graph->SetRangeWindow();
    SelectKind(rqVelocity);
    Control<QComboBox>("cbMachNumberList")->setCurrentIndex(6); // Mach 1.0
    ASSERT_EQ(Control<QComboBox>("cbMachNumberList")->currentText(), "Mach 1.0 bars");
    // The speed of sound of each trace's air, the tail wind's component added.
    const auto sound = [this](int t) { return TraceSoundSpeed(graph->Series().Units().Data.Inputs[t], false).SoundSpeed; };
    EXPECT_NEAR(sound(1), 1120.27, 0.05);
    EXPECT_NEAR(sound(2), 1120.27 + 14.667, 0.05);
    for (int t = 1; t <= 2; ++t) {
        SCOPED_TRACE(t);
        const QList<QPointF> bar = graph->Series().MachBar(t)->Points();
        ASSERT_EQ(bar.size(), 2);
        EXPECT_EQ(bar[0].x(), bar[1].x());
        // Centred on the curve at the speed of sound, 3 % of the axis span each way.
        EXPECT_NEAR((bar[0].y() + bar[1].y()) / 2, sound(t), 1e-3);
        const double span = Chart()->AxisMax(TChartAxis::Left) - Chart()->AxisMin(TChartAxis::Left);
        EXPECT_NEAR(bar[1].y() - bar[0].y(), 2 * 0.03 * span, 1e-6);
        // At the range where the engine's velocity rows pass the speed of sound.
        int row = 1;
        while (SharedState.ResultVelocity[t][static_cast<std::size_t>(row)] > sound(t))
            ++row;
        const double above = SharedState.ResultVelocity[t][static_cast<std::size_t>(row - 1)],
                     below = SharedState.ResultVelocity[t][static_cast<std::size_t>(row)];
        const double crossing = (row - 1 + (above - sound(t)) / (above - below)) * RangeStepUnits();
        EXPECT_NEAR(bar[0].x(), crossing, RangeStepUnits());
    }
    // A crossing off the shown stretch draws no bar.
    ViewSettings.GraphPlusSettings.SliderPage = 250;
    ViewSettings.GraphPlusSettings.SliderPos = 0;
    graph->SetRangeWindow();
    graph->BuildSeries();
    EXPECT_TRUE(graph->Series().MachBar(1)->Points().isEmpty());
    // Nor does a bullet still above the speed at the table's last row (500 yards).
    SharedState.RangeScale = 4;
    form->RecalcTraces();
    ASSERT_GT(SharedState.ResultVelocity[1][RangeRowCount()], sound(1));
    ViewSettings.GraphPlusSettings.SliderPage = 500;
    graph->SetRangeWindow();
    graph->BuildSeries();
    EXPECT_TRUE(graph->Series().MachBar(1)->Points().isEmpty());
    Control<QComboBox>("cbMachNumberList")->setCurrentIndex(0);
    EXPECT_FALSE(ViewSettings.GraphPlusSettings.MachBars);
}

TEST_F(GraphView, MachBarsInMetricUnitsUseMetresPerSecond) {
    StartWithTraces({1}, true);
    SharedState.RangeScale = 10;
    OpenGraph();
    ViewSettings.GraphPlusSettings.SliderPage = 4000;
    graph->SetRangeWindow();
    SelectKind(rqVelocity);
    Control<QComboBox>("cbMachNumberList")->setCurrentIndex(6);
    const double sound = TraceSoundSpeed(graph->Series().Units().Data.Inputs[1], true).SoundSpeed;
    EXPECT_NEAR(sound, 1120.27 * 0.3048, 0.5);
    const QList<QPointF> bar = graph->Series().MachBar(1)->Points();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_NEAR((bar[0].y() + bar[1].y()) / 2, sound, 1e-3);
}

TEST_F(GraphView, RowsTheEngineCouldNotComputeStayOutOfTheGraph) {
    StartWithTraces({1, 2});
    OpenGraph();
    FillSyntheticRows(1, RangeRowCount());
    FillSyntheticRows(2, RangeRowCount(), 20);
    graph->BuildSeries();
    EXPECT_EQ(PointsOf(1).back().x(), 50);
    EXPECT_EQ(PointsOf(2).back().x(), 19);
    for (const QPointF& p : PointsOf(2)) EXPECT_GT(p.y(), -10); // no 999999 or its negation
    EXPECT_LT(Chart()->AxisMax(TChartAxis::Left) - Chart()->AxisMin(TChartAxis::Left), 100);
    // The grid shows the failed trace's cells empty.
    graph->Cursor().SetAtValue(30);
    EXPECT_NE(Grid()->Cell(2, 1), "");
    EXPECT_EQ(Grid()->Cell(2, 2), "");
    EXPECT_EQ(Grid()->Cell(0, 2), "       Trace 2:");
}

TEST_F(GraphView, ClosingTheLastTraceWindowClosesTheGraph) {
    StartWithTraces({1});
    OpenGraph();
    TraceForms[1]->CloseTrace();
    QApplication::processEvents();
    EXPECT_EQ(form->View(TViewId::GraphPlus), nullptr);
    EXPECT_FALSE(ViewState.GraphPlusOpen);
}

} // namespace
