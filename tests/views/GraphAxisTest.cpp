// The classic graph's axis arithmetic: spans, steps, the zero tick, the base value and the
// label texts for the shapes of curves the graph meets, and the range labels.
#include "StartState.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "views/GraphAxis.h"
#include "views/GraphPoints.h"

#include <gtest/gtest.h>

namespace {

class GraphAxisTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToStartState();
        points.PlottedTrace = {0, 1, 0, 0};
        points.PlottedCount = 1;
        points.FirstPoint = 0;
        points.LastPoint = {0, 100, 0, 0};
    }
    // Trace 1's curve runs straight from `from` at the muzzle to `to` at point 100, or through
    // `via` at point 50 when given.
    void Curve(float from, float to) {
        for (int j = 0; j <= 100; ++j) points.Curve[1][static_cast<std::size_t>(j)] = from + (to - from) * j / 100.0f;
    }
    TGraphPoints points;
};

TEST_F(GraphAxisTest, SpansStepsAndLabelsFollowTheCurveAndTheMagnification) {
    struct Case {
        const char* what;
        int type, magnify;
        float from, to;
        float span, step, base;
        int zeroTick;
        const char* bottomLabel;
        const char* topLabel;
    };
    const Case cases[] = {
        {"velocity off", gtVelocity, 1, 2400, 1300, 3000, 300, 0, 0, "0.0", "3000.0"},
        {"velocity auto", gtVelocity, 2, 2400, 1300, 1200, 120, 1205, 0, "1205.0", "2405.0"},
        {"velocity medium", gtVelocity, 3, 2400, 1300, 1000, 100, 1405, 0, "1405.0", "2405.0"},
        {"velocity high", gtVelocity, 4, 2400, 1300, 800, 80, 1601, 0, "1601.0", "2401.0"},
        {"path off", gtPath, 1, 2.5f, -30, 40, 4, 0, 9, "-36.0", "4.0"},
        {"path auto", gtPath, 2, 2.5f, -30, 20, 2, 0, 8, "-16.0", "4.0"},
        {"drift one side", gtWindDrift, 1, 0, -12, 20, 2, 0, 10, "-20.0", "0.0"},
        {"drift other side", gtWindDrift, 1, 0, 8, 9, 0.9f, 0, 0, "0.0", "9.0"},
        {"drop off", gtDrop, 1, 0, -95.3f, 100, 10, 0, 0, "-100.0", "0.0"},
        {"drop auto", gtDrop, 2, 0, -95.3f, 80, 8, 0, 0, "-80.0", "0.0"},
        {"step 0.25", gtVelocity, 2, 1.0f, 3.35f, 2.5f, 0.25f, 0.9f, 0, "0.90", "3.40"},
        {"step 0.3", gtVelocity, 1, 0.5f, 2.9f, 3, 0.3f, 0, 0, "0.0", "3.0"},
        {"step above 1000", gtEnergy, 1, 25000, 9000, 30000, 3000, 0, 0, "0", "30000"},
    };
    for (const Case& c : cases) {
        ViewState.GraphType = c.type;
        points.MagnifyLevel = c.magnify;
        Curve(c.from, c.to);
        TGraphAxis a;
        BuildYAxis(a, points);
        EXPECT_FLOAT_EQ(a.AxisSpan, c.span) << c.what;
        EXPECT_FLOAT_EQ(a.AxisStep, c.step) << c.what;
        EXPECT_NEAR(a.AxisBase, c.base, 1e-4) << c.what;
        EXPECT_EQ(a.ZeroDivision, c.zeroTick) << c.what;
        EXPECT_EQ(a.YLabelTexts[0], c.bottomLabel) << c.what;
        EXPECT_EQ(a.YLabelTexts[10], c.topLabel) << c.what;
    }
}

TEST_F(GraphAxisTest, BaselineZeroLineAndReadout) {
    ViewState.GraphType = gtPath;
    points.MagnifyLevel = 1;
    Curve(2.5f, -30);
    TGraphAxis a;
    BuildXLabels(a, 1000, 1, 5);
    BuildYAxis(a, points);
    EXPECT_EQ(a.BaselineY, 115); // the zero line on tick 9
    EXPECT_TRUE(a.DashedZeroLine);
    EXPECT_NEAR(a.ValueAt(115), 0, 1e-4);
    EXPECT_NEAR(a.ValueAt(340), -36, 1e-3);
    EXPECT_NEAR(a.RangeAt(586), 1000, 1e-3);
    EXPECT_EQ(a.LabelDecimals, 1);
    EXPECT_EQ(a.CrossYDecimals, 2);

    ViewState.GraphType = gtDrop;
    Curve(0, -95.3f);
    BuildYAxis(a, points);
    EXPECT_EQ(a.BaselineY, 90);
    EXPECT_TRUE(a.DashedZeroLine);
    EXPECT_NEAR(a.ValueAt(340), -100, 1e-3);

    ViewState.GraphType = gtVelocity;
    Curve(2400, 1300);
    BuildYAxis(a, points);
    EXPECT_EQ(a.BaselineY, 340);
    EXPECT_FALSE(a.DashedZeroLine);
}

TEST_F(GraphAxisTest, RangeLabels) {
    struct Case {
        int rangeMax, part, scale;
        const char* first;
        const char* second;
        const char* last;
        int crossDecimals;
        float perPoint;
    };
    const Case cases[] = {
        {250, 2, 3, "0", "12.5", "125", 2, 1.25f},  // first half of 250 yards
        {1000, 1, 5, "0", "100", "1000", 0, 10},    // full range
        {50, 3, 1, "10", "12.5", "35", 2, 0.25f},   // middle half of scale 1 starts at a fifth
        {250, 3, 3, "50", "62.5", "175", 2, 1.25f}, // and of scale 3
        {100, 3, 2, "25", "30", "75", 1, 0.5f},     // middle half of the others at a quarter
        {6000, 4, 12, "3000", "3300", "6000", 0, 30}, // last half
    };
    for (const Case& c : cases) {
        TGraphAxis a;
        BuildXLabels(a, c.rangeMax, c.part, c.scale);
        EXPECT_EQ(a.XLabels[0], c.first) << c.rangeMax;
        EXPECT_EQ(a.XLabels[1], c.second) << c.rangeMax;
        EXPECT_EQ(a.XLabels[10], c.last) << c.rangeMax;
        EXPECT_EQ(a.CrossXDecimals, c.crossDecimals) << c.rangeMax;
        EXPECT_FLOAT_EQ(a.RangePerPoint, c.perPoint) << c.rangeMax;
    }
}

TEST_F(GraphAxisTest, EmptyOrWildCurvesStillGiveAnAxis) {
    ViewState.GraphType = gtWindDrift;
    points.MagnifyLevel = 5;
    points.LastPoint = {0, -1, 0, 0}; // ended before the shown part
    TGraphAxis a;
    BuildYAxis(a, points);
    EXPECT_GT(a.AxisSpan, 0);
    ViewState.GraphType = gtVelocity;
    points.LastPoint = {0, 100, 0, 0};
    Curve(3e30f, 0);
    BuildYAxis(a, points);
    EXPECT_GT(a.AxisSpan, 0);
    EXPECT_GT(a.ValuePerUnit, 0);
}

} // namespace
