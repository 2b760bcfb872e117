// The engine against published point-mass trajectories, and the physical invariants
// every trajectory must keep.
#include "EngineFixture.h"

#include "core/Constants.h"
#include "core/EngineState.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/TraceNumbers.h"

#include <array>
#include <cmath>

namespace {

struct ReferencePoint {
    int yards;
    double velocity, path, time;
};

struct ReferenceTrajectory {
    const char* table;
    const char* bc;
    double zeroAngle;
    ReferencePoint points[3];
};

// Two public point-mass calculators run side by side (see the reference table of
// trajectories beside the drag-function sources): 168 gr, .308 in, 2650 f/s, sight
// height 1.5 in, zero 100 yd, 59 F, 29.92 inHg, dry air, sea level, no wind.
const ReferenceTrajectory References[] = {
    {"G1", "0.462", 3.92, {{100, 0, 0.0, 0}, {500, 1766, -62.6, 0.6942}, {1000, 1152, -422.3, 1.7615}}},
    {"G7", "0.243", 3.915, {{100, 0, 0.0, 0}, {500, 1799, -61.55, 0.6875}, {1000, 1114, -412.15, 1.7488}}},
};

// The two calculators agree with each other to 0.1 in, 1 f/s and 0.0003 s at 1000 yd.
// Our standard atmosphere (29.53 inHg, 78 % humidity) puts the reference conditions at a
// density 0.04 % and a speed of sound 0.09 % away from theirs, and the drag functions are
// tabulated on a 10 f/s grid; together these move the 1000-yd figures by a few tenths of
// an inch and a fraction of a foot per second. The tolerances allow that, about 0.25 % of
// the drop, and no more: a coefficient 1 % off misses the 1000-yd path by over 3 inches.
constexpr double VelocityTolerance = 2.0;  // f/s
constexpr double TimeTolerance = 0.0015;   // s
constexpr double ZeroAngleTolerance = 0.02; // MOA
double PathTolerance(int yards) { return yards <= 100 ? 0.01 : (yards <= 500 ? 0.25 : 1.0); }

using ReferenceTrajectoryTest = EngineTest;

TEST_F(ReferenceTrajectoryTest, AgreesWithPublishedPointMassTrajectories) {
    for (const auto& ref : References) {
        SetTypicalTrace(1, fmSightAdj);
        SetField(1, tf::DragTableName, ref.table);
        SetField(1, tf::BC, ref.bc);
        ComputeFull(1);
        ASSERT_EQ(SharedState.CalcErrorCode, 0) << ref.table;
        EXPECT_NEAR(TraceNumberState.TraceSightAdj[1], ref.zeroAngle, ZeroAngleTolerance) << ref.table;
        for (const auto& p : ref.points) {
            const int k = p.yards; // one-yard steps on the 1000-yard scale
            EXPECT_NEAR(SharedState.ResultPath[1][k], p.path, PathTolerance(p.yards))
                << ref.table << " " << k;
            if (p.velocity == 0) continue;
            EXPECT_NEAR(SharedState.ResultVelocity[1][k], p.velocity, VelocityTolerance)
                << ref.table << " " << k;
            EXPECT_NEAR(SharedState.ResultTOF[1][k], p.time, TimeTolerance) << ref.table << " " << k;
            const double energy = 168 * p.velocity * p.velocity / 450240;
            EXPECT_NEAR(SharedState.ResultEnergy[1][k], energy,
                        168 * 2 * p.velocity * VelocityTolerance / 450240)
                << ref.table << " " << k;
        }
    }
}

TEST_F(ReferenceTrajectoryTest, InvariantsOnLevelFire) {
    for (const char* table : {"G1", "G7"}) {
        SetTypicalTrace(1, fmSightAdj);
        SetField(1, tf::DragTableName, table);
        ComputeFull(1);
        ASSERT_EQ(SharedState.CalcErrorCode, 0) << table;
        for (int k = 1; k <= EngineState.RangeStepCount; ++k) {
            ASSERT_GT(SharedState.ResultTOF[1][k], SharedState.ResultTOF[1][k - 1]) << table << " " << k;
            ASSERT_LT(SharedState.ResultVelocity[1][k], SharedState.ResultVelocity[1][k - 1])
                << table << " " << k;
            ASSERT_GT(SharedState.ResultDrop[1][k], SharedState.ResultDrop[1][k - 1]) << table << " " << k;
        }
        for (int k = 0; k <= EngineState.RangeStepCount; k += 50) {
            const double v = SharedState.ResultVelocity[1][k];
            EXPECT_NEAR(SharedState.ResultEnergy[1][k], 168 * v * v / 450240, 1e-9 * v * v)
                << table << " " << k;
            EXPECT_NEAR(SharedState.ResultMomentum[1][k], 168 / 7000.0 * v, 1e-9 * v) << table << " " << k;
        }
    }
}

TEST_F(ReferenceTrajectoryTest, EnglishAndMetricGiveTheSameTrajectory) {
    SetTypicalTrace(1, fmSightAdj);
    ComputeFull(1);
    ASSERT_EQ(SharedState.CalcErrorCode, 0);
    const double sightAdj = TraceNumberState.TraceSightAdj[1];
    std::array<double, 11> velocity, drop, path, time, energy;
    for (int i = 0; i <= 10; ++i) {
        const int k = i * 100; // yards
        velocity[i] = SharedState.ResultVelocity[1][k];
        drop[i] = SharedState.ResultDrop[1][k];
        path[i] = SharedState.ResultPath[1][k];
        time[i] = SharedState.ResultTOF[1][k];
        energy[i] = SharedState.ResultEnergy[1][k];
    }

    SelectUnits(true, true);
    SetTypicalTrace(1, fmSightAdj);
    SharedState.RangeScale = 5;
    ComputeFull(1);
    ASSERT_EQ(SharedState.CalcErrorCode, 0);
    EXPECT_NEAR(TraceNumberState.TraceSightAdj[1], sightAdj, 0.002);
    // 1 m steps: step k lies at k meters; compare at whole multiples of 100 yd (91.44 m) by
    // interpolating between the neighbouring meter steps.
    auto at = [](const TTraceResultRow& row, double meters) {
        const int k = static_cast<int>(meters);
        return row[k] + (meters - k) * (row[k + 1] - row[k]);
    };
    for (int i = 1; i <= 10; ++i) {
        const double m = i * 91.44;
        EXPECT_NEAR(at(SharedState.ResultVelocity[1], m) / 0.3048, velocity[i], 0.2) << i;
        EXPECT_NEAR(at(SharedState.ResultTOF[1], m), time[i], 0.0002) << i;
        EXPECT_NEAR(at(SharedState.ResultDrop[1], m) / 2.54, drop[i], 0.005 * drop[i] + 0.02) << i;
        EXPECT_NEAR(at(SharedState.ResultPath[1], m) / 2.54, path[i], 0.005 * std::fabs(path[i]) + 0.05) << i;
        EXPECT_NEAR(at(SharedState.ResultEnergy[1], m) / JoulePerFtLb, energy[i], 0.002 * energy[i]) << i;
    }
}

} // namespace
