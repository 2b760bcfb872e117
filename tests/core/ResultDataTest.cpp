// The record the views read after a recalculation: the step the results were computed
// with, the slots' sight adjustments and the display settings, which follow later
// changes while the recalculation's part stays as it was built.
#include "core/Constants.h"
#include "core/FieldLimits.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/TraceNumbers.h"
#include "core/ViewState.h"

#include <gtest/gtest.h>

namespace {

class ResultDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        SetDefaultViewState();
        FillRangeScaleTables();
        SetUnitLabels();
        SelectSightUnit();
    }
    void TearDown() override {
        ResetSharedState();
        SetDefaultViewState();
        ResultData = {};
    }
};

TEST_F(ResultDataTest, StepOfTheScaleAndRangeUnitInFeet) {
    const struct {
        int scale;
        bool meters;
        double units, feet;
    } cases[] = {
        {1, false, 0.5, 1.5},
        {5, false, 1, 3},
        {12, false, 5, 15},
        {1, true, 0.5, 0.5 * static_cast<double>(FeetPerMeter)},
        {9, true, 5, 5 * static_cast<double>(FeetPerMeter)},
    };
    for (const auto& c : cases) {
        RangeScale = c.scale;
        RangeInMeters = c.meters;
        BuildResultData();
        EXPECT_EQ(ResultData.RangeScale, c.scale);
        EXPECT_EQ(ResultData.StepUnits, c.units) << c.scale;
        EXPECT_DOUBLE_EQ(ResultData.StepFeet, c.feet) << c.scale;
        EXPECT_EQ(ResultData.RangeLabel, c.meters ? "Meters" : "Yards");
    }
}

TEST_F(ResultDataTest, ReadsTheResultArraysAndTheSlotsSightAdjustment) {
    ResultVelocity[2][40] = 2345.5;
    ResultZeroAdj[1][3] = 0.75;
    TraceSightAdj[2] = 1.5;
    BuildResultData();
    EXPECT_EQ(ResultData.Value(rqVelocity, 2, 40), 2345.5);
    EXPECT_EQ(ResultData.Value(rqZeroAdj, 1, 3), 0.75);
    EXPECT_EQ(ResultData.SightAdj[2], 1.5);
    // A later engine run of another kind does not move the record's sight adjustment.
    TraceSightAdj[2] = 9;
    EXPECT_EQ(CurrentResultData().SightAdj[2], 1.5);
}

TEST_F(ResultDataTest, DisplaySettingsFollowChangesBetweenRuns) {
    MetricUnits = RangeInMeters = true;
    SetUnitLabels();
    RangeScale = 5;
    BuildResultData();
    EXPECT_FALSE(ResultData.Angle[rqPath]);
    EXPECT_EQ(ResultData.LengthToInches, static_cast<double>(InchPerCm));
    MOAPath = true;
    SightAdjUnit = SightUnitMRad;
    SelectSightUnit();
    RangeScale = 12; // not yet recalculated
    const TResultData now = CurrentResultData();
    EXPECT_TRUE(now.Angle[rqPath]);
    EXPECT_FALSE(now.Angle[rqEnergy]);
    EXPECT_EQ(now.SightUnitFactor, SightUnitFactor);
    EXPECT_EQ(now.UnitLabels[rqZeroAdj].str(), "MRad");
    EXPECT_EQ(now.StepUnits, 1);
    EXPECT_EQ(now.RangeScale, 5);
}

} // namespace
