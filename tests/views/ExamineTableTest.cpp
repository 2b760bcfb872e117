// The Examine view's cell texts from result rows made for the case: decimals by value,
// the bounds that turn the engine's failure marks into "----", and the angle rules.
#include "StartState.h"
#include "views/ExamineTable.h"
#include "views/ReportTable.h"
#include "core/FieldLimits.h"
#include "core/SharedState.h"
#include "core/ViewState.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ExamineTable : public ::testing::Test {
  protected:
    // From the start state: an angle flag another test left on would show its deflections as angles.
    void SetUp() override { ResetToStartState(); }
    void TearDown() override { ViewState.MOAPath = ViewState.MOAWindDrift = false; }
    // One value at column 1 (engine step 100 on the 500-yard scale, increment 100 yards).
    // A record whose every quantity of trace 1 holds `value` at step 100.
    static TResultData RecordAt100(double value) {
        TResultData data;
        for (auto& row : data.Rows[1]) {
            auto values = std::make_shared<TTraceResultRow>();
            (*values)[100] = value;
            row = std::move(values);
        }
        data.Angle[rqPath] = ViewState.MOAPath;
        data.Angle[rqWindDrift] = ViewState.MOAWindDrift;
        data.SightUnitLimit = 1800;
        return data;
    }
    static std::string Text(const TResultData& data, int quantity) {
        const TExamineColumns cols = ExamineColumnsOf(4, 6);
        EXPECT_EQ(cols.stepsPerColumn, 100);
        return ExamineCellText(data, cols, quantity, 1, 1);
    }
    std::string Text(int quantity, double value) { return Text(RecordAt100(value), quantity); }
};

TEST_F(ExamineTable, DecimalsAndBounds) {
    struct Case {
        int quantity;
        double value;
        const char* text;
    } cases[] = {
        {rqEnergy, 99.5, "99.5"},        {rqEnergy, 100, "100"},        {rqEnergy, 150.25, "150"},
        {rqEnergy, -1, "----"},          {rqVelocity, 2650.4, "2650"},  {rqTOF, 12.5, "12.5000"},
        {rqDrop, 3.25, "-3.25"},         {rqWindDrift, 999999, "----"}, {rqWindDrift, -4.5, "-4.50"},
        {rqMomentum, 1234.56, "1234.6"}, {rqCDFC, -1, "----"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.quantity, c.value), c.text) << c.quantity << " " << c.value;
}

TEST_F(ExamineTable, AnglesOfDeflections) {
    ViewState.MOAPath = ViewState.MOAWindDrift = true;
    // 100 yards: one MOA is 300 ft x 0.003490658504 in/ft = 1.0472 in.
    EXPECT_EQ(Text(rqPath, 1.0471975512), "1.00");
    EXPECT_EQ(Text(rqWindDrift, -2.0943951024), "-2.00");
    // The engine's mark of a failed path step is no angle.
    EXPECT_EQ(Text(rqPath, 999999), "----");
}

// The Report and Examine share one cell rule; they part only where the Report names it.
TEST_F(ExamineTable, TheReportPartsOnlyAtAMarkedTimeOfFlightAndAPathLengthPastItsMark) {
    for (const bool angles : {false, true}) {
        ViewState.MOAPath = ViewState.MOAWindDrift = angles;
        for (const double v : {-1000000.0, -1.0, -0.5, 0.0, 3.25, 99.5, 2650.4, 999990.0, 999998.0, 999999.0})
            for (int q = 0; q < ResultQuantityCount; ++q) {
                const TResultData data = RecordAt100(v);
                const bool parts = (q == rqDrop && v <= -0.9) || (q == rqPath && !angles && v > 999990);
                if (!parts) {
                    EXPECT_EQ(ReportCellText(data, 1, q, 7, 100), Text(data, q)) << q << " " << v << " " << angles;
                }
            }
    }
    ViewState.MOAPath = ViewState.MOAWindDrift = false;
    // A drop in a row whose time of flight is the engine's mark: none in the Report.
    TResultData marked;
    for (const auto& [q, value] : {std::pair{rqDrop, 3.25}, {rqTOF, -1.0}, {rqPath, 999995.0}}) {
        auto row = std::make_shared<TTraceResultRow>();
        (*row)[100] = value;
        marked.Rows[1][q] = std::move(row);
    }
    EXPECT_EQ(ReportCellText(marked, 1, rqDrop, 7, 100), "----");
    EXPECT_EQ(Text(marked, rqDrop), "-3.25");
    // A path length past the mark: "----" in the Report, its digits in Examine.
    EXPECT_EQ(ReportCellText(marked, 1, rqPath, 7, 100), "----");
    EXPECT_EQ(Text(marked, rqPath), "999995");
}

} // namespace
