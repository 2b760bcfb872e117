// Typing into a field and leaving it: what is stored, what the edit shows, and the
// warning when the value is refused.
#include "TraceWindowFixture.h"

#include "core/SharedState.h"
#include "core/FieldLimits.h"
#include "core/GenRtn.h"
#include "editor/FieldFormat.h"
#include "shell/TraceTables.h"

#include <QApplication>

namespace {

const std::string CrLf = "\r\n";

std::string RangeBox(const std::string& max, const std::string& min) {
    return "<<< Range Error >>>" + CrLf + CrLf + "Maximum: " + max + CrLf + " Minimum: " + min;
}

std::string ClockBox(const std::string& heading) {
    return heading + CrLf + CrLf + "Maximum: Hour 12, Minute 59" + CrLf + " Minimum: Hour 1, Minute 0" + CrLf + CrLf +
           " Example: 12:30  or  03:00";
}

struct CommitCase {
    const char* name;
    TUnits units;
    int n;             // edit
    const char* typed;
    const char* stored; // record field n - 1 afterwards; nullptr: unchanged
    const char* shown;  // edit text afterwards
    std::string box;    // empty: no box
};

void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.name; }

class CommitCases : public TraceWindowTest, public ::testing::WithParamInterface<CommitCase> {};

const TUnits English{false, '.'};
const TUnits Metric{true, '.'};
const TUnits EnglishComma{false, ','};
const TUnits MetricComma{true, ','};

const CommitCase Cases[] = {
    {"ZeroRangeBelowMinimum", English, 6, "5", nullptr, "5", RangeBox("6000", "10")},
    {"ZeroRangeBelowMinimumMetric", Metric, 6, "5", nullptr, "5", RangeBox("6000", "10")},
    {"ZeroRangeAccepted", English, 6, "250", "250", "250", ""},
    {"PressureAboveMaximum", English, 11, "40", nullptr, "40", RangeBox("36.00", "10.00")},
    {"PressureBelowMinimumMetric", Metric, 11, "100", nullptr, "100", RangeBox("914.0", "254.0")},
    {"PressureCommaSeparator", EnglishComma, 11, "29,9", "29,90", "29,90", ""},
    {"PressureCommaRangeBox", MetricComma, 11, "99", nullptr, "99", RangeBox("914,0", "254,0")},
    {"HumidityNotANumberIsZero", English, 12, "abc", "0", "0", ""},
    {"HumidityNotANumberIsZeroMetric", Metric, 12, "abc", "0", "0", ""},
    {"WindClockPadded", English, 14, "3:5", "03:05", "03:05", ""},
    {"WindClockWithoutColon", English, 14, "330", nullptr, "330", ClockBox("<<< Missing Colon \":\" >>>")},
    {"WindClockHourOutOfRange", Metric, 14, "13:00", nullptr, "13:00", ClockBox("<<< Range Error >>>")},
    {"ZeroOffsetUnderATenthIsZeroed", English, 18, "0.05", "Zeroed ", "Zeroed ", ""},
    {"ZeroOffsetWithUnit", English, 18, "1.5", "1.5 in", "1.5 in", ""},
    {"ZeroOffsetOfATenth", English, 18, "0.1", "0.1 in", "0.1 in", ""},
    {"ZeroOffsetAboveMaximum", English, 18, "40", nullptr, "40", RangeBox("39.0", "-39.0")},
    {"ZeroOffsetWithUnitMetric", MetricComma, 18, "-2,25", "-2,3 cm", "-2,3 cm", ""},
    {"HeavyBulletWithoutDecimals", English, 8, "1500", "1500", "1500", ""},
    {"BulletWeightOneDecimal", English, 8, "150", "150.0", "150.0", ""},
    {"BulletWeightMetricTwoDecimals", Metric, 8, "15", "15.00", "15.00", ""},
    {"BulletWeightMetricAboveMaximum", Metric, 8, "150", nullptr, "150", RangeBox("129.60", "0.06")},
    {"CoefficientNotANumberRefused", English, 3, "x", nullptr, "x", RangeBox("9.999", "0.001")},
    {"TemperatureMetricDecimal", MetricComma, 10, "-5", "-5,0", "-5,0", ""},
    {"NameTrimmed", English, 1, "  Varmint  ", "Varmint", "Varmint", ""},
    {"SightHeightEnglish", English, 16, "1.75", "1.75", "1.75", ""},
    // Both limits are accepted values.
    {"PressureAtMaximum", English, 11, "36", "36.00", "36.00", ""},
    {"PressureAtMinimum", English, 11, "10", "10.00", "10.00", ""},
    {"PressureAtMaximumMetric", Metric, 11, "914", "914.0", "914.0", ""},
    {"PressureAtMinimumMetricComma", MetricComma, 11, "254", "254,0", "254,0", ""},
    {"ZeroRangeAtMaximum", English, 6, "6000", "6000", "6000", ""},
    {"ZeroRangeAtMinimumMetric", Metric, 6, "10", "10", "10", ""},
    {"BulletWeightMetricAtMaximum", Metric, 8, "129.6", "129.60", "129.60", ""},
    {"BulletWeightMetricAtMinimum", Metric, 8, "0.06", "0.06", "0.06", ""},
    {"CoefficientAtMaximum", English, 3, "9.999", "9.999", "9.999", ""},
    {"CoefficientAtMinimum", English, 3, "0.001", "0.001", "0.001", ""},
    {"ZeroOffsetAtMinimum", English, 18, "-39", "-39.0 in", "-39.0 in", ""},
};

TEST_P(CommitCases, StoresShowsAndWarns) {
    const CommitCase& c = GetParam();
    Open(c.units);
    const std::string before = Field(c.n - 1);
    Type(c.n, c.typed, c.n == 2 ? 3 : 2);
    EXPECT_EQ(Field(c.n - 1), c.stored ? std::string(c.stored) : before);
    EXPECT_EQ(EditText(c.n), c.shown);
    const auto boxes = Boxes();
    if (c.box.empty()) {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(FieldCheckFailed, 0);
    } else {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], c.box);
        EXPECT_EQ(FieldCheckFailed, 1);
        EXPECT_TRUE(form->RangeMessageShown);
        // A refused value keeps the focus and the user's text in its edit.
        EXPECT_EQ(QApplication::focusWidget(), Edit(c.n));
        EXPECT_TRUE(form->Editing);
    }
}

INSTANTIATE_TEST_SUITE_P(TraceWindow, CommitCases, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceWindowTest, SightAdjustmentInMRadIsStoredInMOA) {
    SightAdjUnit = SightUnitMRad;
    SelectSightUnit();
    form->ApplySightUnit();
    TraceFindModes[1] = fmZeroedRange; // the sight adjustment is an input
    form->ApplyFindMode();
    Type(5, "2");
    EXPECT_EQ(Field(tf::SightAdj), "6.875");
    EXPECT_EQ(EditText(5), "2.000");
    // Entering the field again shows the stored value in the selected unit.
    Edit(5)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(EditText(5), "2.000");
}

TEST_F(TraceWindowTest, EnteringZeroedOffsetShowsZeroWithUnit) {
    Edit(18)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(EditText(18), "0.0 in");
    EXPECT_EQ(form->EditedField, 18);
    EXPECT_EQ(ResultsStale, 1);
}

TEST_F(TraceWindowTest, NameChangeOfCaseOnlyRenewsLegendButBlanksDoNot) {
    TraceNeedsRecalc[1] = 0;
    Type(1, "  308 Win 168 ", 3);
    EXPECT_EQ(TraceNeedsRecalc[1], 0);
    Type(1, "308 WIN 168", 3);
    EXPECT_EQ(TraceNeedsRecalc[1], 1);
    EXPECT_EQ(TraceLegends[1].str(), "308 WIN 168");
}

TEST_F(TraceWindowTest, MuzzleVelocityCheckedAgainstTheTracesDragTable) {
    Type(4, "2900");
    EXPECT_EQ(Field(tf::MuzzleVel), "2900");
    EXPECT_TRUE(Boxes().empty());
    // A velocity beyond the table is refused with the table's limits.
    Type(4, "99999");
    EXPECT_EQ(Field(tf::MuzzleVel), "2900");
    EXPECT_EQ(Boxes(), std::vector<std::string>{RangeBox(FormatFixed(TraceFieldMax[4], 4, 0),
                                                         FormatFixed(TraceFieldMin[4], 4, 0))});
}

TEST_F(TraceWindowTest, SpinTextsCommittedByTheirOwnLimits) {
    SpinDriftOn[1] = true;
    form->ShowSpinDriftPanels();
    Type(19, "12", 20);
    EXPECT_EQ(SpinDriftInputs[1][1].str(), "12.00");
    Type(19, "500", 20);
    EXPECT_EQ(SpinDriftInputs[1][1].str(), "12.00");
    ASSERT_EQ(Boxes(), std::vector<std::string>{RangeBox("100.00", "1.00")});
    EXPECT_EQ(QApplication::focusWidget(), Edit(19));
}

TEST_F(TraceWindowTest, SuccessfulCommitKeepsEditedFieldForReactivation) {
    Type(13, "15", 12);
    EXPECT_EQ(form->EditedField, 12);
    form->FormDeactivate();
    EXPECT_FALSE(form->Editing);
    EXPECT_EQ(form->EditedField, 12);
    TraceInputs[1][tf::Humidity] = "55";
    form->FormActivate();
    EXPECT_TRUE(form->Editing);
    EXPECT_EQ(EditText(12), "55");
}

TEST_F(TraceWindowTest, RefusedFieldBlocksCommandsUntilItPasses) {
    Type(6, "5");
    ASSERT_EQ(FieldCheckFailed, 1);
    form->SpeedButton1Click(); // the Find button
    EXPECT_FALSE(form->FindListOpen);
    EXPECT_EQ(Boxes().size(), 2u); // the first refusal and the one of the commit first
    Edit(6)->setText(QStringLiteral("300"));
    form->SpeedButton1Click();
    EXPECT_TRUE(form->FindListOpen);
    EXPECT_EQ(Field(tf::ZeroRange), "300");
}

TEST_F(TraceWindowTest, StaleRefusalOfAClosedDialogDoesNotBlock) {
    FieldCheckFailed = 1; // left by a dialog that was closed with a refused entry
    ASSERT_EQ(form->EditedField, -1);
    form->btnTwistDirClick();
    EXPECT_EQ(FieldCheckFailed, 0);
    EXPECT_FALSE(TwistRight[1]);
}

TEST_F(TraceWindowTest, CloseRefusedWhilePendingFieldFails) {
    Edit(6)->setFocus(Qt::MouseFocusReason);
    Edit(6)->setText(QStringLiteral("5"));
    form->CloseTrace();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Boxes(), std::vector<std::string>{RangeBox("6000", "10")});
    Edit(6)->setText(QStringLiteral("200"));
    form->CloseTrace();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Field(tf::ZeroRange), "200");
}

TEST_F(TraceWindowTest, CommittingTheFocusedEditAsLeavingItWould) {
    Edit(13)->setFocus(Qt::MouseFocusReason);
    Edit(13)->setText(QStringLiteral("7"));
    form->CommitFocusedEdit();
    EXPECT_EQ(Field(tf::WindSpeed), "7");
    EXPECT_FALSE(form->Editing);
}

TEST_F(TraceWindowTest, LongStoredTextIsShownWhole) {
    TraceInputs[1][tf::Category] = "Long Range Competition"; // 20 characters, more than the edit takes by typing
    Reopen();
    EXPECT_EQ(EditText(17), "Long Range Competiti");
    Edit(17)->setFocus(Qt::MouseFocusReason);
    Edit(1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Field(tf::Category), "Long Range Competiti");
}

} // namespace
