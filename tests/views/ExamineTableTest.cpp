// The Examine view's cell texts from result rows made for the case: decimals by value,
// the bounds that turn the engine's failure marks into "----", and the angle rules.
#include "views/ExamineTable.h"
#include "core/FieldLimits.h"
#include "core/SharedState.h"
#include "core/ViewState.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ExamineTable : public ::testing::Test {
  protected:
    void SetUp() override { FillRangeScaleTables(); }
    void TearDown() override { MOAPath = MOAWindDrift = false; }
    // One value at column 1 (engine step 100 on the 500-yard scale, increment 100 yards).
    std::string Text(int quantity, double value) {
        auto rows = std::make_shared<TSlotResults>();
        for (auto& row : *rows)
            row[100] = value;
        TResultData data;
        data.Rows[1] = std::move(rows);
        data.Angle[rqPath] = MOAPath;
        data.Angle[rqWindDrift] = MOAWindDrift;
        const TExamineColumns cols = ExamineColumnsOf(4, 6);
        EXPECT_EQ(cols.stepsPerColumn, 100);
        return ExamineCellText(data, cols, quantity, 1, 1);
    }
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
    MOAPath = MOAWindDrift = true;
    // 100 yards: one MOA is 300 ft x 0.003490658504 in/ft = 1.0472 in.
    EXPECT_EQ(Text(rqPath, 1.0471975512), "1.00");
    EXPECT_EQ(Text(rqWindDrift, -2.0943951024), "-2.00");
    // The engine's mark of a failed path step is no angle.
    EXPECT_EQ(Text(rqPath, 999999), "----");
}

} // namespace
