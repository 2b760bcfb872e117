// The change check recomputes a trace only as far as its edits need.
#include "EngineFixture.h"

#include "core/EngineState.h"
#include "core/SharedState.h"
#include "core/TraceComputation.h"
#include "core/TraceNumbers.h"

#include <cmath>
#include <functional>

namespace {

class ChangeCheck : public EngineTest {
protected:
    // Computes the typical trace in full, then marks the rows so that a recomputation shows.
    void ComputeAndMark(int mode) {
        SetTypicalTrace(1, mode);
        ComputeFull(1);
        ASSERT_EQ(CalcErrorCode, 0);
        ResultPath[1][50] = ResultDrift[1][50] = ResultEnergy[1][50] = ResultVelocity[1][50] = 12345.0;
    }
    bool PathRecomputed() const { return ResultPath[1][50] != 12345.0; }
    bool EnergyRecomputed() const { return ResultEnergy[1][50] != 12345.0; }
};

TEST_F(ChangeCheck, EditsGiveTheirKind) {
    struct Case {
        const char* what;
        int mode;
        std::function<void()> before; // a different start, when the case needs one
        std::function<void()> edit;
        int kind;
    };
    auto field = [](int f, const char* text) { return [f, text] { TraceInputs[1][f] = text; }; };
    const Case cases[] = {
        {"no edit", fmSightAdj, {}, [] {}, 0},
        {"wind clock in another case", fmSightAdj, field(tf::WindClock, "9:00x"), field(tf::WindClock, "9:00X"), 0},
        {"name, category and load data", fmSightAdj, {},
         [] { TraceInputs[1][tf::TraceName] = "Other", TraceInputs[1][tf::Category] = "C", TraceInputs[1][tf::Powder] = "P"; }, 0},
        {"vital zone outside point-blank mode", fmSightAdj, {}, field(tf::VitalZone, "10"), 0},
        {"a change below the tolerance", fmSightAdj, {}, field(tf::MuzzleVel, "2650.00005"), 0},
        {"vital zone in point-blank mode", fmPointBlank, {}, field(tf::VitalZone, "10"), 2},
        {"muzzle velocity", fmSightAdj, {}, field(tf::MuzzleVel, "2651"), 2},
        {"band coefficient", fmSightAdj, {}, field(tf::BandBC3, "0.3"), 2},
        {"drag table", fmSightAdj, {}, field(tf::DragTableName, "G7"), 2},
        {"wind clock", fmSightAdj, {}, field(tf::WindClock, "9:00"), 2},
        {"zero offset", fmSightAdj, {}, field(tf::ZeroOffset, "1"), 2},
        {"Find mode", fmSightAdj, {}, [] { TraceFindModes[1] = fmZeroedRange; }, 2},
        {"spin drift switched on", fmSightAdj, {}, [] { SpinDriftOn[1] = true; }, 2},
        {"latitude", fmSightAdj, {}, [] { SpinDriftInputs[1][5] = "30"; }, 2},
        {"Coriolis switched on", fmSightAdj, {}, [] { CoriolisOn[1] = true; }, 2},
        {"bullet weight with spin drift off", fmSightAdj, {}, field(tf::BulletWgt, "150"), 4},
        {"range scale", fmSightAdj, {}, [] { RangeScale = 4; }, 1},
        {"marked for recalculation", fmSightAdj, {}, [] { TraceNeedsRecalc[1] = 1; }, 1},
    };
    for (const auto& c : cases) {
        SetTypicalTrace(1, c.mode);
        if (c.before) c.before();
        ComputeFull(1);
        ASSERT_EQ(CalcErrorCode, 0) << c.what;
        ResultPath[1][50] = ResultEnergy[1][50] = 12345.0;
        c.edit();
        Compute(1);
        EXPECT_EQ(TraceChangeKind, c.kind) << c.what;
        EXPECT_EQ(CalcErrorCode, 0) << c.what;
        EXPECT_EQ(ResultPath[1][50] != 12345.0, c.kind == 1 || c.kind == 2) << c.what;
        EXPECT_EQ(ResultEnergy[1][50] != 12345.0, c.kind != 0) << c.what;
        EXPECT_EQ(TraceNeedsRecalc[1], 0) << c.what;
    }
}

TEST_F(ChangeCheck, WeightOnlyRecomputesEnergyAndMomentumWithTheNewWeight) {
    ComputeAndMark(fmSightAdj);
    SetField(1, tf::BulletWgt, "150");
    Compute(1);
    ASSERT_EQ(TraceChangeKind, tcWeightOnly);
    EXPECT_FALSE(PathRecomputed());
    EXPECT_EQ(ResultVelocity[1][50], 12345.0); // the velocity row is not recomputed either
    const double v = ResultVelocity[1][100];
    EXPECT_NEAR(ResultEnergy[1][100], 150 * v * v / 450240, 1e-9 * v * v);
    EXPECT_NEAR(ResultMomentum[1][100], 150 / 7000.0 * v, 1e-9 * v);
}

TEST_F(ChangeCheck, WeightWithSpinDriftOnRecomputesTheDrift) {
    SetTypicalTrace(1, fmSightAdj);
    SpinDriftOn[1] = true;
    SetField(1, tf::WindSpeed, "10");
    ComputeFull(1);
    ASSERT_EQ(CalcErrorCode, 0);
    const double drift = ResultDrift[1][1000];
    const double drop = ResultDrop[1][1000];
    SetField(1, tf::BulletWgt, "190");
    Compute(1);
    EXPECT_EQ(TraceChangeKind, tcInputs);
    // A heavier bullet is more stable: more spin drift and a different aerodynamic jump.
    EXPECT_GT(ResultDrift[1][1000], drift);
    EXPECT_NE(ResultDrop[1][1000], drop);
}

TEST_F(ChangeCheck, FirstComputationAfterStartUpRunsTwiceTheSecondTimeInFull) {
    ComputeAndMark(fmSightAdj);
    ForceFirstCalc = true;
    const int busy = static_cast<int>(host.busyCaptions.size());
    Compute(1);
    EXPECT_FALSE(ForceFirstCalc);
    EXPECT_EQ(TraceChangeKind, tcSettings);
    EXPECT_TRUE(PathRecomputed());
    EXPECT_EQ(static_cast<int>(host.busyCaptions.size()), busy + 2);
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_EQ(TraceNeedsRecalc[1], 0);
}

TEST_F(ChangeCheck, ClassicGraphScratchSlotComputesTheTraceOnItsOwnSteps) {
    SetTypicalTrace(2, fmSightAdj);
    ComputeFull(2);
    ASSERT_EQ(CalcErrorCode, 0);
    TraceInputs[4] = {};
    TraceInputs[4][tf::TraceName] = "Scratch";
    RangeStepFt = 15; // the graph's own scale: 201 steps of 5 yards
    RangeStepCount = 201;
    CalcGraphScratchTrace(2);
    EXPECT_FALSE(InputsPreloaded);
    EXPECT_EQ(CurrentTrace, 4);
    EXPECT_EQ(CalcErrorCode, 0);
    EXPECT_EQ(TraceInputs[4][tf::TraceName].str(), "Scratch");
    EXPECT_EQ(TraceInputs[4][tf::MuzzleVel].str(), "2650");
    EXPECT_EQ(RangeStepCount, 201);
    for (int k : {20, 100, 200}) {
        EXPECT_NEAR(ResultVelocity[4][k], ResultVelocity[2][5 * k], 0.05) << k;
        EXPECT_NEAR(ResultPath[4][k], ResultPath[2][5 * k], 0.02 + 1e-4 * std::fabs(ResultPath[2][5 * k])) << k;
    }
}

} // namespace
