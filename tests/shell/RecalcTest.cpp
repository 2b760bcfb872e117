// The central recalculation: which traces it computes, the solved values it shows, its
// messages, the stale flag and the order in which the open views redraw.
#include "RecalcFixture.h"

#include "core/GenRtn.h"
#include "core/RecalcState.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/TraceNumbers.h"
#include "core/ViewState.h"
#include "editor/TraceForm.h"
#include "shell/CalcErrMsg.h"
#include "shell/TraceWindow.h"

#include <QAction>
#include <QLineEdit>

namespace {

const std::vector<std::string> AllRefreshes = {
    "View2 RefreshView", // Examine
    "View3 RefreshView", // Explore
    "View1 RefreshView", // Chart Zero Adj.
    "View6 RefreshView", // Report
    "View5 RefreshView", // classic graph
    "View7 RefreshView", // drag analyzer
    "View8 RefreshView", // boresight
    "View4 RefreshView", // Graph Traces
};

TEST_F(RecalcTest, NoTraceOpenAbortsWithItsMessage) {
    StartWithTraces({});
    OpenAllViews(); // the Ammo/Bullet Data view needs no trace
    Item("Recalculate1")->trigger();
    EXPECT_EQ(Messages().shownTexts, std::vector<std::string>{"None of the traces are active; calculation aborted."});
    EXPECT_TRUE(Refreshes().empty());
    EXPECT_FALSE(SharedState.RecalcRunning);
}

TEST_F(RecalcTest, FullRecalculationRefreshesEveryOpenViewInOrder) {
    StartWithTraces({1, 2});
    OpenAllViews();
    Item("Recalculate1")->trigger();
    EXPECT_TRUE(Messages().shownTexts.empty());
    EXPECT_EQ(Refreshes(), AllRefreshes);
    EXPECT_EQ(SharedState.ResultsStale, 0);
    EXPECT_TRUE(form->Recalc().LastCalcOk());
    // Nothing changed since: "&Calc as needed" computes nothing and redraws nothing.
    Item("Updatedisplays1")->trigger();
    EXPECT_TRUE(Refreshes().empty());
}

TEST_F(RecalcTest, EveryViewIsHandedTheRunsRecordAndARunWithNothingNewKeepsItsGeneration) {
    StartWithTraces({1});
    OpenAllViews();
    const unsigned before = ResultData.Generation;
    Item("Recalculate1")->trigger();
    EXPECT_EQ(Refreshes(), AllRefreshes);
    EXPECT_GT(ResultData.Generation, before);
    for (TViewId id : {TViewId::Examine, TViewId::Report, TViewId::Boresight, TViewId::GraphPlus}) {
        const auto* view = dynamic_cast<TRefreshRecordingView*>(form->View(id));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->handed.Generation, ResultData.Generation) << static_cast<int>(id);
        EXPECT_EQ(view->handed.SightAdj[1], TraceNumberState.TraceSightAdj[1]) << static_cast<int>(id);
    }
    // Nothing new: no view redraws, now or at its next activation.
    const unsigned drawn = ResultData.Generation;
    Item("Updatedisplays1")->trigger();
    EXPECT_TRUE(Refreshes().empty());
    EXPECT_EQ(ResultData.Generation, drawn);
}

TEST_F(RecalcTest, SetTraceFieldWritesTheRecordThenShowsWhatItHolds) {
    StartWithTraces({1});
    auto* window = qobject_cast<TTraceForm*>(TraceForms[1].data());
    ASSERT_NE(window, nullptr);
    SetTraceField(1, tf::ZeroRange, "150");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), "150");
    EXPECT_EQ(window->Edit(fn::ZeroRange)->text(), "150");
    // A field holds 20 characters: the window shows the record's text, not the longer one.
    SetTraceField(1, tf::TraceName, "A name of twenty-five ch");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::TraceName].str(), "A name of twenty-fiv");
    EXPECT_EQ(window->Edit(fn::TraceName)->text(), "A name of twenty-fiv");
    // A trace whose window is closed takes the text into its record alone.
    SetTraceField(2, tf::ZeroRange, "75");
    EXPECT_EQ(SharedState.TraceInputs[2][tf::ZeroRange].str(), "75");
}

TEST_F(RecalcTest, SolvedSightAdjustmentAppearsInItsField) {
    StartWithTraces({1});
    auto* window = qobject_cast<TTraceForm*>(TraceForms[1].data());
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Edit(5)->text(), QStringLiteral("0.000"));
    Item("Recalculate1")->trigger();
    const std::string solved = SharedState.TraceInputs[1][tf::SightAdj].str();
    EXPECT_GT(TextToFloat(solved, 0), 0.5f); // a 100-yard zero with a 1.5 in sight height
    EXPECT_EQ(window->Edit(5)->text().toStdString(),
              FormatAdaptive(TextToFloat(solved, 0) * SharedState.SightUnitFactor));
}

TEST_F(RecalcTest, FailingTraceIsNamedInItsMessageAndStaysMarked) {
    StartWithTraces({1, 3});
    OpenAllViews();
    SharedState.TraceInputs[3][tf::DragTableName] = "NOSUCH";
    Item("Recalculate1")->trigger();
    const std::string expected = "For Trace 3:\r\n\r\n" + CalcErrorText(3);
    EXPECT_EQ(CountShown(expected), 1);
    EXPECT_EQ(SharedState.ResultsStale, 1);
    EXPECT_EQ(SharedState.TraceNeedsRecalc[3], 1);
    EXPECT_FALSE(form->Recalc().LastCalcOk());
    EXPECT_EQ(Refreshes(), AllRefreshes); // the views show what the engine left
}

TEST_F(RecalcTest, SilencedCodeStaysSilentForTheSession) {
    StartWithTraces({3});
    SharedState.TraceInputs[3][tf::DragTableName] = "NOSUCH";
    Messages().scriptedSuppressChoices = {true};
    Item("Recalculate1")->trigger();
    Item("Recalculate1")->trigger();
    EXPECT_EQ(CountShown("For Trace 3:\r\n\r\n" + CalcErrorText(3)), 1);
    EXPECT_TRUE(RecalcState.CalcMsgSuppressed[2]);
}

TEST_F(RecalcTest, MovedSightAdjustmentIsANoticeNotAFailure) {
    StartWithTraces({1});
    SharedState.TraceFindModes[1] = fmMuzzleVel;
    SharedState.TraceInputs[1][tf::SightAdj] = "7.777";
    SharedState.TraceInputs[1][tf::ZeroRange] = "200";
    Item("Recalculate1")->trigger();
    ASSERT_NE(SharedState.TraceInputs[1][tf::SightAdj].str(),
              "7.777"); // the velocity's sight adjustment differs slightly
    EXPECT_EQ(Messages().shownTexts, std::vector<std::string>{"For Trace 1:\r\n\r\n" + CalcErrorText(12)});
    EXPECT_EQ(SharedState.ResultsStale, 0);
    EXPECT_EQ(SharedState.TraceNeedsRecalc[1], 0);
    EXPECT_TRUE(form->Recalc().LastCalcOk());
}

TEST_F(RecalcTest, SingleTraceRunRefreshesNoViewAndLeavesTheTraceMarked) {
    StartWithTraces({1, 2});
    OpenAllViews();
    Item("Recalculate1")->trigger();
    Refreshes();
    SharedState.RecalcSingleTrace = true;
    RecalcState.RecalcTrace = 2;
    form->RecalcTraces();
    EXPECT_TRUE(Refreshes().empty());
    EXPECT_EQ(SharedState.TraceNeedsRecalc[2], 1);
    EXPECT_EQ(SharedState.ResultsStale, 1);
    EXPECT_FALSE(SharedState.RecalcSingleTrace);
    // The exploration view's own run refreshes every view but itself.
    SharedState.RecalcSingleTrace = RecalcState.RecalcForTravisor = true;
    RecalcState.RecalcTrace = 1;
    form->RecalcTraces();
    std::vector<std::string> others = AllRefreshes;
    others.erase(others.begin() + 1);
    EXPECT_EQ(Refreshes(), others);
}

TEST_F(RecalcTest, ClosedMarkedTraceMakesTheViewsDropIt) {
    StartWithTraces({1, 2});
    OpenAllViews();
    Item("Recalculate1")->trigger();
    SharedState.TraceNeedsRecalc[2] = 1;
    TraceForms[2]->CloseTrace();
    ASSERT_FALSE(SharedState.TraceActive[2]);
    Refreshes();
    Item("Updatedisplays1")->trigger();
    EXPECT_EQ(Refreshes(), AllRefreshes);
    EXPECT_EQ(SharedState.TraceNeedsRecalc[2], 0);
}

TEST_F(RecalcTest, PopupCommandsStartNoRunWhileOneIsRunning) {
    StartWithTraces({1});
    OpenAllViews();
    SharedState.RecalcRunning = true;
    Item("Recalculate1")->trigger();
    Item("Updatedisplays1")->trigger();
    EXPECT_TRUE(Refreshes().empty());
    SharedState.RecalcRunning = false;
}

TEST_F(RecalcTest, AFieldBeingEditedIsCommittedFirst) {
    StartWithTraces({1});
    auto* window = qobject_cast<TTraceForm*>(TraceForms[1].data());
    window->Edit(4)->setFocus(Qt::MouseFocusReason);
    window->Edit(4)->setText(QStringLiteral("2900"));
    Item("Recalculate1")->trigger();
    EXPECT_EQ(SharedState.TraceInputs[1][tf::MuzzleVel].str(), "2900");
}

} // namespace
