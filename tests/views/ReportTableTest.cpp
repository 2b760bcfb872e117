#include "StartState.h"
#include "core/Constants.h"
#include "core/FieldLimits.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "views/ReportTable.h"

#include <gtest/gtest.h>

namespace {

class ReportTable : public ::testing::Test {
protected:
    void SetUp() override {
        ResetToStartState();
    }
    // One value of trace 1 at a step of the quantity's result array.
    static void Put(TTraceResultArray& a, int step, double v) { a.Edit(1)[static_cast<std::size_t>(step)] = v; }
};

TEST_F(ReportTable, DefaultColumnsAndUnitRow) {
    const TResultData data = CurrentResultData();
    std::vector<std::string> headings, units;
    for (int q : ReportColumnOrder(ViewState.ReportHeadingOrder)) {
        headings.push_back(ReportHeadingNames[static_cast<std::size_t>(q)].str());
        units.push_back(data.UnitLabels[static_cast<std::size_t>(q)].str());
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Velocity", "Energy", "Path", "Drop", "Drift", "TOF", "CDFC",
                                                  "Mntum", "Zero Adj"}));
    EXPECT_EQ(units, (std::vector<std::string>{"f/s", "ft-lb", "inches", "inches", "inches", "sec", "inches",
                                               "lb-f/s", "MOA"}));
}

TEST_F(ReportTable, TheUnitsRowFollowsTheUnitSystemAndTheAngleFlags) {
    SharedState.SightAdjUnit = SightUnitMRad;
    SelectSightUnit();
    ViewState.MOAPath = ViewState.MOAWindDrift = true;
    const TResultData english = CurrentResultData();
    EXPECT_EQ(english.UnitLabels[rqPath].str(), "MRad");
    EXPECT_EQ(english.UnitLabels[rqWindDrift].str(), "MRad");
    EXPECT_EQ(english.UnitLabels[rqDrop].str(), "inches");
    EXPECT_EQ(english.UnitLabels[rqCDFC].str(), "inches");
    EXPECT_EQ(english.UnitLabels[rqZeroAdj].str(), "MRad");
    SharedState.MetricUnits = true;
    SetUnitLabels();
    ViewState.MOAPath = false;
    const TResultData metric = CurrentResultData();
    const std::vector<std::string> units(metric.UnitLabels.begin(), metric.UnitLabels.end());
    EXPECT_EQ(units, (std::vector<std::string>{"cm", "cm", "joules", "kg-m/s", "cm", "sec", "m/s", "MRad",
                                               "MRad"}));
}

TEST_F(ReportTable, GapsInTheOrderAreSkipped) {
    EXPECT_EQ(ReportColumnOrder({0, 0, 3, 0, 1, 0, 0, 0, 7}), (std::vector<int>{4, 2, 8}));
    EXPECT_TRUE(ReportColumnOrder({}).empty());
}

TEST_F(ReportTable, RowWindows) {
    struct Case {
        int scale, lastColumn, increment, maxIncrements, start;
        int wantIncrement, rowStep, incrementCount, stepsPerRow, wantStart, rows;
    } cases[] = {
        // 1000-yard scale, interval 25: "ALL" shows every row and forces the start to 0.
        {5, 7, 4, 2500, 3, 4, 25, 40, 25, 0, 41},
        // The default 30 intervals: 31 rows from the start.
        {5, 7, 4, 30, 0, 4, 25, 40, 25, 0, 31},
        {5, 7, 4, 30, 10, 4, 25, 40, 25, 10, 31},
        // A start past the last whole window is reset, not clamped.
        {5, 7, 4, 30, 11, 4, 25, 40, 25, 0, 31},
        // Scale 1 has half-unit steps: interval 1 takes every second engine step.
        {1, 3, 1, 2500, 0, 1, 1, 50, 2, 0, 51},
        // No increment chosen, or one the scale does not offer: the scale's last.
        {5, 7, 0, 30, 0, 7, 250, 4, 250, 0, 5},
        {1, 3, 8, 30, 0, 3, 10, 5, 20, 0, 6},
        // Five-unit steps on the long scales.
        {12, 7, 1, 2500, 0, 1, 5, 1200, 1, 0, 1201},
        {9, 7, 3, 30, 2, 3, 25, 120, 5, 2, 31},
    };
    for (const auto& c : cases) {
        const TReportRows r = ReportRowWindow(c.scale, c.lastColumn, c.increment, c.maxIncrements, c.start);
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " increment " << c.increment << " max "
                                        << c.maxIncrements << " start " << c.start);
        EXPECT_EQ(r.increment, c.wantIncrement);
        EXPECT_EQ(r.rowStep, c.rowStep);
        EXPECT_EQ(r.incrementCount, c.incrementCount);
        EXPECT_EQ(r.stepsPerRow, c.stepsPerRow);
        EXPECT_EQ(r.start, c.wantStart);
        EXPECT_EQ(r.lastRow + 1, c.rows);
    }
}

TEST_F(ReportTable, CellTexts) {
    // 1 MOA at 100 yards is 1.0471975512 inches.
    const double oneMoaAt100 = 100 * 3 * MOAInchesPerFoot;
    Put(SharedState.ResultTOF, 10, 12.5);
    Put(SharedState.ResultTOF, 11, 0.123456);
    Put(SharedState.ResultEnergy, 10, 99.5);
    Put(SharedState.ResultEnergy, 11, 150.25);
    Put(SharedState.ResultEnergy, 12, -1.0);
    Put(SharedState.ResultVelocity, 10, 2800.4);
    Put(SharedState.ResultVelocity, 11, 1000000.0);
    Put(SharedState.ResultMomentum, 10, 25.04);
    Put(SharedState.ResultDrop, 0, 0.0);
    Put(SharedState.ResultDrop, 100, 5.255);
    Put(SharedState.ResultDrop, 101, -0.5); // above the bore line: a vertical jump near the muzzle
    Put(SharedState.ResultTOF, 102, -1.0);  // a row the engine could not compute: its marks
    Put(SharedState.ResultDrop, 102, -1.0);
    Put(SharedState.ResultPath, 0, -1.5);
    Put(SharedState.ResultPath, 100, -2 * oneMoaAt100);
    Put(SharedState.ResultPath, 101, 999999.0);
    Put(SharedState.ResultDrift, 0, 0.0);
    Put(SharedState.ResultDrift, 100, 3 * oneMoaAt100);
    Put(SharedState.ResultDrift, 101, 999999.0);
    Put(SharedState.ResultCDFC, 0, 1.5);
    Put(SharedState.ResultCDFC, 100, oneMoaAt100);
    Put(SharedState.ResultCDFC, 101, -1.0);
    Put(SharedState.ResultZeroAdj, 0, 0.0);
    Put(SharedState.ResultZeroAdj, 100, 3.5);
    Put(SharedState.ResultZeroAdj, 101, 1900.0);

    TResultData lengths; // the record of these rows
    TakeResultRows(lengths);
    lengths.SightAdj[1] = 1.25;
    TResultData angles = lengths;
    angles.Angle[rqCDFC] = angles.Angle[rqDrop] = angles.Angle[rqPath] = angles.Angle[rqWindDrift] = true;

    struct Case {
        const TResultData* context;
        int quantity, step;
        const char* text;
    } cases[] = {
        {&lengths, rqTOF, 10, "12.5000"}, // five decimals would be 8 characters
        {&lengths, rqTOF, 11, "0.12346"},
        {&lengths, rqEnergy, 10, "99.5"},
        {&lengths, rqEnergy, 11, "150"},
        {&lengths, rqEnergy, 12, "----"}, // the engine's mark of a step not computed
        {&lengths, rqVelocity, 10, "2800"},
        {&lengths, rqVelocity, 11, "----"},
        {&lengths, rqMomentum, 10, "25.0"},
        {&lengths, rqDrop, 0, "0.00"},
        {&lengths, rqDrop, 100, "-5.26"},
        {&lengths, rqDrop, 101, "0.50"},
        {&lengths, rqDrop, 102, "----"},
        {&lengths, rqPath, 0, "-1.50"},
        {&lengths, rqPath, 100, "-2.09"},
        {&lengths, rqPath, 101, "----"},
        {&lengths, rqWindDrift, 100, "3.14"},
        {&lengths, rqWindDrift, 101, "----"},
        {&lengths, rqCDFC, 0, "1.50"},
        {&lengths, rqCDFC, 101, "----"},
        {&lengths, rqZeroAdj, 0, "----"},
        {&lengths, rqZeroAdj, 100, "2.25"},
        {&lengths, rqZeroAdj, 101, "----"},
        // As angles: range 0 has none for path and C.D.F.C.; drop and drift keep their length there.
        {&angles, rqPath, 0, "----"},
        {&angles, rqCDFC, 0, "----"},
        {&angles, rqDrop, 0, "0.00"},
        {&angles, rqWindDrift, 0, "0.00"},
        {&angles, rqPath, 100, "-2.00"},
        {&angles, rqWindDrift, 100, "3.00"},
        {&angles, rqCDFC, 100, "1.00"},
        {&angles, rqDrop, 100, "-5.02"},
        {&angles, rqDrop, 102, "----"},
        {&angles, rqCDFC, 101, "----"},
        {&angles, rqWindDrift, 101, "----"},
        // A failed step stays "----" as an angle too, not the angle of the mark.
        {&angles, rqPath, 101, "----"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportCellText(*c.context, 1, c.quantity, 7, c.step), c.text)
            << "quantity " << c.quantity << " step " << c.step;
}

TEST_F(ReportTable, AnglesInOtherUnitsAndMetricRanges) {
    // 10 cm at 100 m is one milliradian: 3.4377 MOA.
    TResultData metric;
    metric.Angle[rqPath] = true;
    metric.StepFeet = FeetPerMeter;
    metric.LengthToInches = InchPerCm;
    Put(SharedState.ResultPath, 100, 10.0);
    TakeResultRows(metric);
    EXPECT_EQ(ReportCellText(metric, 1, rqPath, 7, 100), "3.44");
    metric.SightUnitFactor = 0.290888; // MRad per MOA
    EXPECT_EQ(ReportCellText(metric, 1, rqPath, 7, 100), "1.00");
    // The zero change is relative to the trace's sight adjustment, in the selected unit.
    metric.SightAdj[1] = 1.25;
    metric.SightUnitLimit = 1800 * 0.290888;
    Put(SharedState.ResultZeroAdj, 100, 3.5);
    TakeResultRows(metric);
    EXPECT_EQ(ReportCellText(metric, 1, rqZeroAdj, 7, 100), "0.65");
}

TEST_F(ReportTable, OutsideTheArraysIsNoValue) {
    const TResultData c;
    EXPECT_EQ(ReportCellText(c, 1, rqVelocity, 7, -1), "----");
    EXPECT_EQ(ReportCellText(c, 1, rqVelocity, 7, ResultStepCount), "----");
    EXPECT_EQ(ReportCellText(c, 5, rqVelocity, 7, 0), "----");
    EXPECT_EQ(ReportCellText(c, 1, 9, 7, 0), "----");
}

} // namespace
