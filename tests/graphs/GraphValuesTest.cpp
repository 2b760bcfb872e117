// The point selection, the rows with values and the speed of sound of the Mach bars.
#include "core/Constants.h"
#include "core/ProgramState.h"
#include "core/SharedState.h"
#include "graphs/GraphValues.h"
#include "graphs/SoundSpeed.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(WindowRows, TakesEveryStrideRowAndBothEnds) {
    struct Case {
        int first, last;
        std::size_t count;
        std::vector<int> head, tail;
    };
    const Case cases[] = {
        {0, 50, 51, {0, 1, 2}, {49, 50}},              // stride 1: every row
        {0, 1200, 101, {0, 12, 24}, {1188, 1200}},     // 6000 yards in 5-yard rows
        {5, 250, 124, {5, 6, 8}, {248, 250}},          // the first end off the stride
        {1, 249, 126, {1, 2, 4}, {248, 249}},          // both ends off the stride
        {7, 7, 1, {7}, {7}},                           // one row
        {9, 3, 0, {}, {}},                             // no window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        const std::vector<int> rows = WindowRows(c.first, c.last, 100);
        ASSERT_EQ(rows.size(), c.count);
        if (rows.empty()) continue;
        EXPECT_TRUE(std::equal(c.head.begin(), c.head.end(), rows.begin()));
        EXPECT_TRUE(std::equal(c.tail.rbegin(), c.tail.rend(), rows.rbegin()));
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    }
}

TEST(LastValidRow, StopsBeforeTheFirstFailureMark) {
    ResetProgramState();
    struct Case {
        TTraceResultArray* column;
        double mark;
    };
    const Case marks[] = {{&SharedState.ResultTOF, -0.9},
                          {&SharedState.ResultPath, 999999.0},
                          {&SharedState.ResultDrift, 999999.0},
                          {&SharedState.ResultEnergy, -1.0},
                          {&SharedState.ResultMomentum, -1.0}};
    TResultData data;
    for (const Case& c : marks) {
        for (auto* a : {&SharedState.ResultTOF, &SharedState.ResultPath, &SharedState.ResultDrift,
                        &SharedState.ResultEnergy, &SharedState.ResultMomentum})
            a->Edit(2).fill(1.0);
        TakeResultRows(data);
        EXPECT_EQ(LastValidRow(data, 2, 100), 100);
        c.column->Edit(2)[37] = c.mark;
        TakeResultRows(data);
        EXPECT_EQ(LastValidRow(data, 2, 100), 36);
        c.column->Edit(2)[0] = c.mark;
        TakeResultRows(data);
        EXPECT_EQ(LastValidRow(data, 2, 100), -1);
    }
}

TTraceInputRec Air(const char* altitude, const char* temperature, const char* pressure, const char* humidity,
                   const char* wind, const char* clock) {
    TTraceInputRec r{};
    r[tf::Altitude] = altitude;
    r[tf::Temperature] = temperature;
    r[tf::Pressure] = pressure;
    r[tf::Humidity] = humidity;
    r[tf::WindSpeed] = wind;
    r[tf::WindClock] = clock;
    return r;
}

TEST(SoundSpeed, StandardAirWindsAndTheHumiditySkip) {
    ResetProgramState();
    const float standard = TraceSoundSpeed(Air("0", "59", "29.53", "78", "0", "12:00"), false).SoundSpeed;
    EXPECT_NEAR(standard, 1120.27, 0.01);
    const float tail = 10 * 88.0f / 60.0f;
    struct Case {
        const char* clock;
        float headWind;
    };
    const Case winds[] = {{"6:00", tail}, {"12:00", -tail}, {"3:00", 0}, {"9:00", 0}, {"0", -tail}, {":30", -tail * 0.96593f}};
    for (const Case& c : winds) {
        SCOPED_TRACE(c.clock);
        const TTraceSound s = TraceSoundSpeed(Air("0", "59", "29.53", "78", "10", c.clock), false);
        EXPECT_NEAR(s.HeadWind, c.headWind, 0.01);
        EXPECT_NEAR(s.SoundSpeed, standard + c.headWind, 0.02);
    }
    // Below 0 F and above 166 F the humidity has no part: any humidity gives the dry speed.
    for (const char* t : {"-10", "170"}) {
        SCOPED_TRACE(t);
        const float dry = TraceSoundSpeed(Air("0", t, "29.53", "0", "0", "12"), false).SoundSpeed;
        EXPECT_EQ(TraceSoundSpeed(Air("0", t, "29.53", "100", "0", "12"), false).SoundSpeed, dry);
        EXPECT_NEAR(dry, std::sqrt((459.688 + std::atof(t)) / (459.688 + 59)) * 1120.27, 0.01);
    }
    // Humid air inside the table carries sound faster.
    EXPECT_GT(TraceSoundSpeed(Air("0", "90", "29.53", "100", "0", "12"), false).SoundSpeed,
              TraceSoundSpeed(Air("0", "90", "29.53", "0", "0", "12"), false).SoundSpeed);
    // Metric: the same air in metres, degrees C and mm of mercury gives metres per second,
    // and the wind in m/s.
    const TTraceSound metric = TraceSoundSpeed(Air("0", "15", "750.06", "78", "4.4704", "6:00"), true);
    EXPECT_NEAR(metric.HeadWind, tail, 0.01);
    EXPECT_NEAR(metric.SoundSpeed, (standard + tail) * 0.3048, 0.02);
}

} // namespace
