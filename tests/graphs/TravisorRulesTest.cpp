// The Explore window's value rules as tables of cases: the bars' positions and the texts
// they write back, the wind components and clock texts, the 63 mph hold, the chart
// sampling and the target's angular scales.
#include "graphs/TravisorRules.h"

#include "core/SharedState.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

TEST(ExploreRules, VelocityBarsSpanTheDragTableAndKeepTheVelocity) {
    struct Case {
        const char* text;
        double min, max;
        int min100, max100, pos100, pos1, velocity;
    };
    const Case cases[] = {
        {"2800", 100, 5000, 2, 49, 23, 99, 2800},  // English table 100..5000 ft/s
        {"807", 30, 1524, 2, 14, 8, 92, 807},      // metric table 30..1524 m/s
        {"2650", 0, 0, 2, 52, 28, 49, 2650},       // table not found: the range holds the velocity
        {"3100", 3000, 3200, 31, 62, 62, 99, 3100}, // high lowest velocity: the range holds it too
        {"abc", 100, 5000, 2, 49, 49, 99, 200},    // no number: the bars' lowest values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TVelocityBars bars = LoadVelocityBars(c.text, c.min, c.max);
        EXPECT_EQ(bars.Min100, c.min100);
        EXPECT_EQ(bars.Max100, c.max100);
        EXPECT_EQ(bars.Pos100, c.pos100);
        EXPECT_EQ(bars.Pos1, c.pos1);
        EXPECT_GE(bars.Max100, bars.Min100);
        EXPECT_EQ(VelocityOfBars(bars.Min100, bars.Max100, bars.Pos100, bars.Pos1), c.velocity);
    }
    // The tops of the bars.
    EXPECT_EQ(VelocityOfBars(2, 49, 2, 0), 4999);
    EXPECT_EQ(VelocityOfBars(2, 14, 2, 0), 1499);
    EXPECT_EQ(VelocityOfBars(2, 14, 14, 99), 200);
}

TEST(ExploreRules, CoefficientBarStepsOfFourThousandthsAroundTheStart) {
    struct Case {
        const char* text;
        double base;
        int position;
        const char *atStart, *oneUp;
    };
    const Case cases[] = {
        {"0.300", 0, 175, "0.300", "0.304"},
        {"9.800", 9.0, 50, "9.800", "9.804"},
        {"0.462", 0, 134, "0.462", "0.466"},
        {"1.000", 0.5, 125, "1.000", "1.004"},
        {"x", 0, 250, "0.005", "0.009"}, // no number: 0.001, the bar's first step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TBCBar bar = LoadBCBar(c.text);
        EXPECT_NEAR(bar.Base, c.base, 1e-9);
        EXPECT_EQ(bar.Position, c.position);
        EXPECT_EQ(BCText(BCOfPosition(bar, std::min(bar.Position, 249))), c.atStart);
        EXPECT_EQ(BCText(BCOfPosition(bar, std::min(bar.Position, 249) - 1)), c.oneUp);
    }
    // The band coefficients follow the main one; a start of 0 gives no ratio.
    EXPECT_EQ(ScaledBandText(tf::BandBC2, 0.300, 0.330, 0.300), "0.330");
    EXPECT_EQ(ScaledBandText(tf::BandBC3, 0.280, 0.330, 0.300), "0.308");
    EXPECT_EQ(ScaledBandText(tf::BandBC3, 0.280, 0.330, 0.0), "0.280");
    // A band is held within the field's limits, as a typed one is.
    EXPECT_EQ(ScaledBandText(tf::BandBC4, 9.5, 0.6, 0.5), "9.999");
}

TEST(ExploreRules, TemperatureAndAltitudeBars) {
    // A loaded value beyond a bar puts it at its end; what the bar writes there once moved.
    struct Bar {
        const char* text;
        bool metric;
        int position;
        const char* written;
    };
    const Bar temperatures[] = {
        {"59", false, 91, "59"},     {"15", true, 100, "15.0"}, {"", false, 91, "59"},
        {"-15", true, 160, "-15.0"}, {"170", false, 0, "150"},  {"-5", false, 150, "0"},
        {"70", true, 10, "60.0"},    {"12.4", true, 105, "12.5"},
    };
    for (const Bar& c : temperatures) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TemperaturePosition(c.text, c.metric), c.position);
        EXPECT_EQ(TemperatureText(c.position, c.metric), c.written);
    }
    const Bar altitudes[] = {
        {"5000", false, 150, "5000"}, {"1000", true, 184, "1006"}, {"12500", false, 0, "12500"},
        {"14000", false, 0, "12500"}, {"-200", false, 250, "0"},   {"no", false, 250, "0"},
    };
    for (const Bar& c : altitudes) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AltitudePosition(c.text, c.metric), c.position);
        EXPECT_EQ(AltitudeText(c.position, c.metric), c.written);
    }
    EXPECT_EQ(ZeroRangeValue("300"), 300);
    EXPECT_EQ(ZeroRangeValue("1oo"), 5);
}

TEST(ExploreRules, WindBarsAndTheirClockTexts) {
    struct Case {
        double speed;
        const char* clock;
        double factor;
        int cross, headTail;
        const char* back; // the clock text the bars give again
    };
    const Case cases[] = {
        {10, "03:00", 1, 100, 80, "03:00"},       {10, "09:00", 1, 60, 80, "09:00"},
        {60, "12:00", 40.0 / 60, 80, 0, "12:00"}, {10, "6", 1, 80, 100, "06:00"},
        {20, "01:30", 1, 108, 52, "01:30"},       {0, "05:00", 1, 80, 80, "12:00"},
        {10, "x", 1, 80, 60, "12:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        const TWindParts parts = WindComponents(c.speed, ClockHours(c.clock));
        EXPECT_DOUBLE_EQ(WindFactorFor(parts), c.factor);
        const auto positions = WindBarPositions(parts, c.factor);
        EXPECT_EQ(positions[0], c.cross);
        EXPECT_EQ(positions[1], c.headTail);
        const TBarWind w = WindOfBars(positions[0], positions[1], c.factor);
        EXPECT_EQ(ClockText(w.Angle), c.back);
        EXPECT_NEAR(w.Speed, c.speed, 0.6);
    }
    // Off the axes and the diagonals the bars' two parts are unequal: each hour comes back as
    // itself, within what the rounding of the bar positions moves it.
    for (int hour = 1; hour <= 11; ++hour) {
        const std::string clock = (hour < 10 ? "0" : "") + std::to_string(hour) + ":00";
        const TWindParts parts = WindComponents(20, ClockHours(clock));
        const auto positions = WindBarPositions(parts, WindFactorFor(parts));
        EXPECT_NEAR(WindOfBars(positions[0], positions[1], WindFactorFor(parts)).Angle, hour * 30.0, 2.0) << clock;
    }
    for (auto [angle, text] : {std::pair{90.0, "03:00"}, {45.0, "01:30"}, {2.0, "12:04"}, {0.0, "12:00"},
                               {359.0, "11:58"}, {5.0, "12:10"}, {272.0, "09:04"}})
        EXPECT_EQ(ClockText(angle), text) << angle;
    // The metric texts are read in mph, and written back with the field's decimal, held at
    // its 28 m/s.
    EXPECT_NEAR(WindSpeedMph("4", true), 8.9477, 1e-4);
    for (auto [mph, metric, text] : {std::tuple{10.0, false, "10"}, {10.5, false, "10"}, {11.5, false, "12"},
                                     {10.0, true, "4.5"}, {9.5, true, "4.2"}, {63.3, true, "28.0"}, {0.0, true, "0.0"}})
        EXPECT_EQ(WindSpeedText(mph, metric), text) << mph << (metric ? " metric" : "");
    for (auto [clock, angle] : {std::pair{"03:00", 90.0}, {"12:00", 0.0}, {"10:30", 315.0}, {"x", 0.0}})
        EXPECT_DOUBLE_EQ(ClockAngle(clock), angle) << clock;
    EXPECT_EQ(CrossWindText("10", "03:00"), "10.0");
    EXPECT_EQ(CrossWindText("10", "01:30"), "7.1");
    EXPECT_EQ(CrossWindText("10", "12:00"), "0.0");
}

TEST(ExploreRules, MovedWindsAreHeldAtSixtyThreeMph) {
    struct Case {
        int cross, headTail;
        bool lastCross;
        double factor;
        int heldCross, heldHeadTail;
    };
    const Case cases[] = {
        {160, 0, true, 40.0 / 60, 107, 0},   // the 60 mph head wind, cross bar dragged right
        {160, 0, true, 1, 160, 0},           // factor 1: at most about 57 mph, nothing moves
        {80, 0, true, 0.4, 80, 30},          // 100 mph loaded head wind: the cross bar, moved last,
        {0, 80, false, 0.5, 17, 80},         //   is at the centre, so the other bar gives way
        {80, 160, false, 0.4, 80, 130},      // the bar moved last gives way first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cross << " " << c.headTail);
        int cross = c.cross, headTail = c.headTail;
        HoldWindLimit(cross, headTail, c.lastCross, c.factor);
        EXPECT_EQ(cross, c.heldCross);
        EXPECT_EQ(headTail, c.heldHeadTail);
        EXPECT_LE(RoundEven(WindOfBars(cross, headTail, c.factor).Speed), 63);
    }
}

TEST(ExploreRules, ChartSamplingPerScale) {
    struct Case {
        int scale, max, q, r, mmin, pathStep;
    };
    for (const Case& c : {Case{1, 50, 1, 2, 5, 2}, Case{5, 1000, 20, 20, 1, 20}, Case{12, 6000, 120, 24, 1, 24},
                          Case{4, 500, 10, 10, 1, 10}, Case{9, 2000, 40, 8, 1, 8}}) {
        SCOPED_TRACE(c.scale);
        const TChartSampling s = ChartSampling(c.scale, c.max);
        EXPECT_EQ(s.Q, c.q);
        EXPECT_EQ(s.R, c.r);
        EXPECT_EQ(s.Mmin, c.mmin);
        EXPECT_EQ(TargetPathStep(c.scale, c.max), c.pathStep);
    }
}

TEST(ExploreRules, TargetUpDownScalesAndTexts) {
    const std::pair<int, double> radii[] = {{5, 0.25}, {10, 0.5}, {20, 1},  {40, 2},   {75, 5},
                                            {95, 10},  {105, 20}, {135, 50}, {160, 75}, {205, 120}};
    for (auto [p, moa] : radii) EXPECT_DOUBLE_EQ(StrikeRadiusScale(p, 1), moa) << p;
    const std::pair<int, double> windages[] = {{20, 1},   {40, 2},   {100, 5},    {200, 10},  {300, 20},
                                               {450, 50}, {500, 100}, {530, 250}, {865, 3600}, {-100, -5},
                                               {-450, -50}, {0, 0}};
    for (auto [p, moa] : windages) EXPECT_NEAR(WindageScale(p, 1), moa, 1e-9) << p;
    struct Text {
        int position;
        bool windage;
        double factor, inv;
        const char* text;
    };
    const Text texts[] = {
        {160, false, 1, 1, "75.0"},  {10, false, 1, 1, "0.50"},   {205, false, 1, 1, "120"},
        {-100, true, 1, 1, "-5.00"}, {300, true, 1, 1, "20.0"},   {450, true, 1, 1, "50"},
        // In mils, 1 MOA = 0.290888 mil: the windage positions still give the captions' values.
        {-100, true, 0.2908882, 1 / 0.2908882, "-5.00"},
    };
    for (const Text& c : texts)
        EXPECT_EQ(c.windage ? WindageText(c.position, c.factor, c.inv) : StrikeRadiusText(c.position, c.factor, c.inv),
                  c.text)
            << c.position;
    EXPECT_EQ(GroupedNumber(6000, '.'), "6,000");
    EXPECT_EQ(GroupedNumber(250, '.'), "250");
    EXPECT_EQ(GroupedNumber(1234567, '.'), "1,234,567");
    EXPECT_EQ(GroupedNumber(1234567, ','), "1.234.567"); // where the comma is the decimal separator
}

} // namespace
