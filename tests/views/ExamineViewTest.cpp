// The Examine view inside the running program: its columns on the smallest and largest
// scales, the increment list across scales and range units, the angle rules at range 0,
// the left edge across an increment change, closed traces, the zero steps and the
// comparator box.
#include "ReportViewFixture.h"

#include "core/Constants.h"
#include "core/FieldLimits.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/TraceNumbers.h"
#include "core/ZeroStep.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "editor/TraceForm.h"
#include "views/Comparator.h"
#include "views/ExamineForm.h"
#include "views/FrozenGrid.h"
#include "support/CaptionFit.h"
#include "support/ControlByName.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

namespace {

// Adds the Examine view to the Report fixture. A test calls StartOnScale first and OpenExamine
// second, because the view opens on the quantity and increment that StartOnScale leaves in
// ViewState. Cell and Columns read through `examine`, so they need an OpenExamine that succeeded.
class ExamineViewTest : public ReportViewTest {
  protected:
    // The angle flags and the sight unit are program-wide state that outlives a test, so they are
    // put back here before the base fixture ends its own part.
    void TearDown() override {
        ViewState.MOACDFC = ViewState.MOADrop = ViewState.MOAPath = ViewState.MOAWindDrift = false;
        SharedState.SightAdjUnit = SightUnitMOA;
        // Assigning SightAdjUnit is followed by this call here as in the milliradian test below,
        // which then finds SightUnitFactor changed from 1.
        SelectSightUnit();
        ReportViewTest::TearDown();
    }
    // `increment` is a 1-based index into the scale's steps, not a distance: on scale 4, 4 means
    // 25 yards and 6 means 100 yards. Both view settings are written before the form exists, so it
    // opens with them.
    void StartOnScale(int scale, std::initializer_list<int> open, int increment, int quantity) {
        StartWithTracesOnScale(scale, open);
        ViewState.ExamineIncrement = increment;
        ViewState.ExamineQuantity = quantity;
    }
    // Opens the view through its menu action and then looks it up by id. The cast yields null when
    // no such view is there, so callers assert on the result before they use `examine`.
    TExamineForm* OpenExamine() {
        form->Item("ExamineTraces1")->trigger();
        examine = qobject_cast<TExamineForm*>(form->View(TViewId::Examine));
        return examine;
    }
    // Changes the range scale as the Scale menu does and recalculates.
    void Rescale(int scale) {
        SharedState.RangeScale = scale;
        // All three traces are marked, open or not, since results computed for the old scale's
        // steps do not fit the new one. The mark here is 1; a zero step leaves 2 instead.
        for (int t = 1; t <= 3; ++t)
            SharedState.TraceNeedsRecalc[static_cast<std::size_t>(t)] = 1;
        form->RecalcTraces();
    }
    // Column comes first, then row. Row 0 holds the range heads and column 0 the captions, so
    // trace t is row t, range 0 is column 1, and with 100-yard columns 500 yards is column 6.
    QString Cell(int c, int r) const { return Control<TFrozenGrid>(*examine, "StringGrid1")->Cell(c, r); }
    int Columns() const { return Control<TFrozenGrid>(*examine, "StringGrid1")->ColCount(); }
    // Null until OpenExamine. Once the last trace is closed the view is gone, so the test for that
    // asks form->View again instead of reading this pointer.
    TExamineForm* examine = nullptr;
};

// The column count is the scale's length over the increment, plus one for range 0: 50 / 1 + 1 =
// 51, 6000 / 500 + 1 = 13, 500 / 25 + 1 = 21. Steps per column is the increment over the engine
// step: 1 / 0.5 = 2 and 500 / 5 = 100.
TEST_F(ExamineViewTest, ColumnsOnTheSmallestAndLargestScales) {
    struct Case {
        int scale, increment;
        int rangeColumns, stepsPerColumn;
        const char* lastHead;
    } cases[] = {
        {1, 1, 51, 2, "50 Y"},      // half-yard engine steps
        {12, 7, 13, 100, "6000 Y"}, // 500 yards, five-yard engine steps
        {4, 4, 21, 25, "500 Y"},
    };
    StartOnScale(4, {1}, 4, rqVelocity);
    ASSERT_NE(OpenExamine(), nullptr);
    EXPECT_EQ(examine->Window()->windowTitle(), "Examine Velocity:  f/s");
    for (const Case& c : cases) {
        // The increment is written after the rescale, because a rescale can itself choose another
        // increment for the new scale. The list is rebuilt next, and the grid is filled last from
        // the settled choice.
        Rescale(c.scale);
        ViewState.ExamineIncrement = c.increment;
        examine->BuildIncrementList();
        examine->FillGrid();
        // The extra column is the caption column at the left.
        ASSERT_EQ(Columns(), c.rangeColumns + 1) << c.scale;
        EXPECT_EQ(Cell(0, 0), "  Range:");
        EXPECT_EQ(Cell(1, 0), "0 Y");
        EXPECT_EQ(Cell(c.rangeColumns, 0), c.lastHead) << c.scale;
        // The first, second and last range columns show both the start and the stride. On scale 12
        // the last is column 13, engine step 12 * 100 = 1200, which at five yards a step is 6000
        // yards.
        for (int col : {1, 2, c.rangeColumns}) {
            const double v =
                SharedState.ResultVelocity[1][static_cast<std::size_t>((col - 1) * c.stepsPerColumn)];
            EXPECT_EQ(Cell(col, 1).toStdString(), FormatInRange(static_cast<float>(v), 7, 0, 0, 999999))
                << c.scale << " column " << col;
        }
        EXPECT_EQ(Cell(1, 2), "----"); // trace 2 is closed
    }
}

// The cases form a chain: each starts from the increment the one before left selected. That is why
// 25 yards, forced by the 100-yard scale, is still expected on return to scale 5, although 100 is
// offered there again.
TEST_F(ExamineViewTest, IncrementListFollowsScaleAndRangeUnit) {
    StartOnScale(5, {1}, 6, rqVelocity); // 1000 yards by 100
    ASSERT_NE(OpenExamine(), nullptr);
    EXPECT_EQ(Control<QComboBox>(*examine, "ComboBox1")->currentText(), "100 Yards");
    struct Case {
        int scale;
        const char* kept;
    } cases[] = {
        {9, "100 Yards"}, // 3000 yards offers 100 as well: kept
        {8, "100 Yards"},
        {2, "25 Yards"}, // 100 yards offers no 100 and no sixth increment: the largest
        {5, "25 Yards"}, // back: 25 stays 25
    };
    for (const Case& c : cases) {
        Rescale(c.scale);
        EXPECT_EQ(Control<QComboBox>(*examine, "ComboBox1")->currentText(), c.kept) << c.scale;
        // No BuildIncrementList call is made here, so this shows that the recalculation alone
        // brings the list to the new scale.
        EXPECT_EQ(examine->IncrementListScale(), c.scale);
    }
    // The same scale in meters rebuilds the list and the heads.
    form->SettingsMenus().ScaleMetersClick();
    // Queued work from the unit change runs first; the recalculation is then done by hand if the
    // results are still stale, so the grid is not filled from yard results.
    QApplication::processEvents();
    if (SharedState.ResultsStale) form->RecalcTraces();
    examine->FillGrid();
    EXPECT_TRUE(examine->IncrementListMetric());
    EXPECT_EQ(Control<QComboBox>(*examine, "ComboBox1")->itemText(0), "1 Meters");
    EXPECT_EQ(Cell(2, 0), "25 M");
    // TearDown of this class restores the angle flags and the sight unit but not the range unit,
    // so the test puts yards back itself.
    form->SettingsMenus().ScaleYardsClick();
}

// At range 0 a path has no angle and shows dashes, while an angular drop shows 0.00. The sight
// adjustment shows dashes there with no angle flag of its own. A null `atZero` leaves that cell
// unchecked.
TEST_F(ExamineViewTest, AnglesAtRangeZeroAndTheZeroControls) {
    StartOnScale(4, {1}, 6, rqDrop);
    ViewState.MOADrop = ViewState.MOAPath = true;
    ASSERT_NE(OpenExamine(), nullptr);
    struct Case {
        int quantity;
        const char* atZero;
        bool zeroButtons, angleBox;
    } cases[] = {
        {rqDrop, "0.00", false, true},       {rqPath, "----", true, true},  {rqZeroAdj, "----", true, false},
        {rqVelocity, nullptr, false, false}, {rqCDFC, nullptr, true, true},
    };
    for (const Case& c : cases) {
        // Tab indexes and quantity numbers are the same, so a quantity can be passed straight to
        // the tab bar.
        Control<QTabBar>(*examine, "TabSet1")->setCurrentIndex(c.quantity);
        EXPECT_EQ(ViewState.ExamineQuantity, c.quantity);
        if (c.atZero) {
            EXPECT_EQ(Cell(1, 1), c.atZero) << c.quantity;
        }
        EXPECT_EQ(Control<QToolButton>(*examine, "SpeedButton1")->isVisibleTo(examine), c.zeroButtons) << c.quantity;
        EXPECT_EQ(Control<QCheckBox>(*examine, "cbMOA")->isVisibleTo(examine), c.angleBox) << c.quantity;
    }
    // Angular path at 100 yards: inches over the range's MOA in inches.
    Control<QTabBar>(*examine, "TabSet1")->setCurrentIndex(rqPath);
    // Scale 4 has one-yard steps, so step 100 is 100 yards, and with 100-yard columns that is grid
    // column 2.
    const double inches = SharedState.ResultPath[1][100];
    // 100 yards is 300 feet, and 300 times the inches per foot of one MOA is about 1.0472 inches.
    // A path of 2.0944 inches would therefore read 2.00.
    const double moa = inches / (100 * 3 * MOAInchesPerFoot);
    EXPECT_EQ(Cell(2, 1).toStdString(), FormatInRange(static_cast<float>(moa), 7, 2, -999999, 999999));
    EXPECT_EQ(Control<QCheckBox>(*examine, "cbMOA")->text(), "MOA");
    // The click must both clear the flag and redraw the grid, as no FillGrid call follows it.
    Control<QCheckBox>(*examine, "cbMOA")->click(); // lengths again
    EXPECT_FALSE(ViewState.MOAPath);
    EXPECT_EQ(Cell(2, 1).toStdString(), FormatInRange(static_cast<float>(inches), 7, 2, -999999, 999999));
}

TEST_F(ExamineViewTest, IncrementChangeKeepsTheLeftEdge) {
    StartOnScale(5, {1}, 6, rqVelocity);
    ASSERT_NE(OpenExamine(), nullptr);
    // The window is made narrow so that the columns do not all fit and the grid has something to
    // scroll.
    examine->Window()->resize(320, 200);
    QApplication::processEvents();
    Control<TFrozenGrid>(*examine, "StringGrid1")->SetLeftCol(6); // 500 yards at the left edge
    ASSERT_EQ(Cell(Control<TFrozenGrid>(*examine, "StringGrid1")->LeftCol(), 0), "500 Y");
    Control<QComboBox>(*examine, "ComboBox1")->setCurrentIndex(3); // 25 yards
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the test sends the
    // signal itself.
    emit Control<QComboBox>(*examine, "ComboBox1")->activated(3);
    EXPECT_EQ(Cell(Control<TFrozenGrid>(*examine, "StringGrid1")->LeftCol(), 0), "500 Y");
    // The combo box counts from 0 and ExamineIncrement from 1, so entry 3 is stored as 4. In
    // 25-yard columns the 500-yard head has moved from column 6 to 500 / 25 + 1 = 21.
    EXPECT_EQ(ViewState.ExamineIncrement, 4);
}

TEST_F(ExamineViewTest, ClosedTracesShowDashesAndTheLastClosesTheView) {
    StartOnScale(4, {1, 2}, 6, rqVelocity);
    ASSERT_NE(OpenExamine(), nullptr);
    EXPECT_NE(Cell(3, 2), "----");
    TraceForms[2]->CloseTrace();
    // Lets events queued by the closing run before the grid is read.
    QApplication::processEvents();
    for (int c = 1; c < Columns(); ++c)
        EXPECT_EQ(Cell(c, 2), "----") << c;
    EXPECT_NE(Cell(3, 1), "----");
    TraceForms[1]->CloseTrace();
    QApplication::processEvents();
    EXPECT_EQ(form->View(TViewId::Examine), nullptr);
    EXPECT_FALSE(ViewState.ExamineOpen);
}

TEST_F(ExamineViewTest, TheNineTabsFitTheDefaultWindow) {
    StartOnScale(4, {1}, 4, rqVelocity);
    // Must be set before the view opens, since opening is what applies it; the width check below
    // confirms that it was taken.
    ViewSettings.ExaminePlacement = {30, 180, 580, 205};
    ASSERT_NE(OpenExamine(), nullptr);
    QApplication::processEvents();
    ASSERT_EQ(examine->Window()->width(), 580);
    const QTabBar* tabs = Control<QTabBar>(*examine, "TabSet1");
    ASSERT_EQ(tabs->count(), 9);
    // No tab is hidden behind the scroll arrows.
    EXPECT_LE(tabs->tabRect(8).right(), tabs->width() - 1);
    // "Print" and "File" whole beside the tabs, neither over the other.
    for (const QToolButton* b : {Control<QToolButton>(*examine, "PrintSpeedBtn"), Control<QToolButton>(*examine, "FileBtn")}) EXPECT_TRUE(CaptionShowsWhole(b, examine));
    // QRect::right() is the last pixel inside the rectangle, so a strict less-than means that the
    // two share no pixel column.
    EXPECT_LT(tabs->geometry().right(), Control<QToolButton>(*examine, "PrintSpeedBtn")->geometry().left());
    EXPECT_LT(Control<QToolButton>(*examine, "PrintSpeedBtn")->geometry().right(), Control<QToolButton>(*examine, "FileBtn")->geometry().left());
}

// A step goes to the next multiple of the increment, not by a fixed distance: with 25 yards, 110
// goes down to 100 and up to 125, while 100 goes to 75 or 125. The result is held between 10 yards
// and the scale's end at 500, so 10 down and 500 up stay put.
TEST_F(ExamineViewTest, ZeroStepsMoveByOneIncrement) {
    struct Case {
        int scale, increment; // index into the scale's steps
        const char* zero;
        int up;
        const char* expected;
    } cases[] = {
        {4, 4, "100", 0, "75"},  {4, 4, "100", 1, "125"}, {4, 4, "110", 0, "100"},
        {4, 4, "110", 1, "125"}, {4, 2, "10", 0, "10"},   {4, 4, "500", 1, "500"},
        {4, 2, "15", 0, "10"}, // down to the floor itself, by 5
    };
    StartOnScale(4, {1}, 4, rqZeroAdj);
    ASSERT_NE(OpenExamine(), nullptr);
    auto* window = qobject_cast<TTraceForm*>(TraceForms[1].data());
    for (const Case& c : cases) {
        // The stored input and the edit box are both set, since both are checked after the click.
        // This comes before Rescale so that the recalculation works from the new zero.
        SharedState.TraceInputs[1][tf::ZeroRange] = c.zero;
        window->Edit(fn::ZeroRange)->setText(c.zero);
        Rescale(c.scale);
        ViewState.ExamineIncrement = c.increment;
        examine->BuildIncrementList();
        examine->FillGrid();
        // Read after the rescale and the fill, so that a rise can come from the click alone.
        const unsigned generation = ResultData.Generation;
        // Cleared so that the value found after the click is the click's own: 2 for a zero that
        // moved, still 0 for one held at a limit.
        SharedState.TraceNeedsRecalc[1] = 0;
        const std::string what = std::string(c.zero) + (c.up ? " +" : " -");
        (c.up ? Control<QToolButton>(*examine, "SpeedButton2") : Control<QToolButton>(*examine, "SpeedButton1"))->click();
        EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), c.expected) << what;
        EXPECT_EQ(window->Edit(fn::ZeroRange)->text().toStdString(), c.expected) << what;
        // Expected to rise for the held cases too, where the zero does not change.
        EXPECT_GT(ResultData.Generation, generation) << what; // the other views draw again
        const bool moved = std::string(c.zero) != c.expected;
        EXPECT_EQ(SharedState.TraceNeedsRecalc[1], moved ? 2 : 0) << what;
        if (!moved) continue;
        EXPECT_EQ(SharedState.TraceInputs[1][tf::SightAdj].str(),
                  FormatAdaptive(static_cast<float>(TraceNumberState.TraceSightAdj[1])))
            << what;
        // The patched row: no change of sight at the new zero.
        const int column = std::stoi(c.expected) / examine->Columns().step + 1;
        // For a zero of 125 with 25-yard columns this is column 125 / 25 + 1 = 6; for 10 with
        // 5-yard columns it is column 3.
        EXPECT_EQ(Cell(column, 1), "0.00") << what;
    }
}

// The trace inputs keep the sight adjustment in MOA whatever unit is chosen; only the window's
// text is multiplied by SightUnitFactor. Storing the displayed number would change the meaning of
// the input.
TEST_F(ExamineViewTest, ZeroStepWritesMoaToTheInputsAndTheUnitToTheWindow) {
    StartOnScale(4, {1}, 4, rqPath);
    SharedState.SightAdjUnit = SightUnitMRad;
    SelectSightUnit();
    ASSERT_NE(OpenExamine(), nullptr);
    Control<QToolButton>(*examine, "SpeedButton2")->click();
    const float moa = static_cast<float>(TraceNumberState.TraceSightAdj[1]);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::SightAdj].str(), FormatAdaptive(moa));
    auto* window = qobject_cast<TTraceForm*>(TraceForms[1].data());
    EXPECT_EQ(
        window->Edit(fn::SightAdj)->text().toStdString(),
        FormatAdaptive(static_cast<float>(TraceNumberState.TraceSightAdj[1] * SharedState.SightUnitFactor)));
    // With a factor of 1 both texts would be equal and the checks above could not tell the units
    // apart.
    EXPECT_NE(SharedState.SightUnitFactor, 1.0);
}

TEST_F(ExamineViewTest, FailedSolveLeavesTheTraceAsItWas) {
    StartOnScale(4, {1}, 4, rqPath);
    ASSERT_NE(OpenExamine(), nullptr);
    const std::string zero = SharedState.TraceInputs[1][tf::ZeroRange].str(),
                      sightAdj = SharedState.TraceInputs[1][tf::SightAdj].str();
    const double solved = TraceNumberState.TraceSightAdj[1];
    // A copy of the whole row, so that later changes to the shared results cannot alter what they
    // are compared with.
    const TTraceResultRow path = SharedState.ResultPath[1];
    std::vector<QString> row;
    for (int c = 1; c < Columns(); ++c)
        row.push_back(Cell(c, 1));
    // No sight adjustment within 1800 MOA zeroes a drop this large.
    for (std::size_t s = 1; s < ResultStepCount; ++s)
        SharedState.ResultDrop.Edit(1)[s] = 1e7;
    // Starts from 0 so that a mark set by the failed step would show.
    SharedState.TraceNeedsRecalc[1] = 0;
    Control<QToolButton>(*examine, "SpeedButton2")->click();
    EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), zero);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::SightAdj].str(), sightAdj);
    EXPECT_EQ(TraceNumberState.TraceSightAdj[1], solved);
    EXPECT_EQ(SharedState.ResultPath[1], path);
    EXPECT_EQ(SharedState.TraceNeedsRecalc[1], 0);
    for (int c = 1; c < Columns(); ++c)
        EXPECT_EQ(Cell(c, 1), row[static_cast<std::size_t>(c - 1)]) << c;
    // The step the view ran tried the solve, which fails again.
    EXPECT_EQ(StepZeroRanges(true, examine->Columns().columns, examine->Columns().step).Status.Code, ecSightAdjTooLarge);
}

// After a "+" step the views draw the moved trace's new path: Examine's patched row and
// the Report at its next activation show the path on the line of sight at the new zero
// and no longer at the old one.
TEST_F(ExamineViewTest, AfterAZeroStepTheViewsDrawThePathOfTheNewZero) {
    StartOnScale(5, {1}, 6, rqPath); // 1000 yards in 100-yard columns, zeroed at 100
    ViewState.ReportIncrement = 6;   // and the Report in 100-yard rows
    ASSERT_NE(OpenExamine(), nullptr);
    ASSERT_NE(OpenReport(), nullptr);
    // These two checks establish the old zero at 100 yards; without them the later "no longer
    // 0.00" checks would prove nothing about the move.
    ASSERT_EQ(Cell(2, 1), "0.00");
    ASSERT_EQ(CellAt("Path", 100), "0.00");
    Control<QToolButton>(*examine, "SpeedButton2")->click();
    ASSERT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), "200");
    EXPECT_EQ(Cell(3, 1), "0.00");
    EXPECT_NE(Cell(2, 1), "0.00");
    // Activation is called directly because the test never switches windows, and the Report picks
    // up the new path when it is activated.
    report->FormActivate();
    EXPECT_EQ(CellAt("Path", 200), "0.00");
    EXPECT_NE(CellAt("Path", 100), "0.00");
}

// A step whose solve fails leaves every quantity's row as it was, on every tab.
TEST_F(ExamineViewTest, AFailedStepLeavesEveryTabAsItWas) {
    StartOnScale(5, {1}, 6, rqCDFC);
    ASSERT_NE(OpenExamine(), nullptr);
    std::vector<std::vector<QString>> before;
    // Stored by quantity and then by column less one, as the caption column is left out.
    for (int q = 0; q < ResultQuantityCount; ++q) {
        Control<QTabBar>(*examine, "TabSet1")->setCurrentIndex(q);
        std::vector<QString> row;
        for (int c = 1; c < Columns(); ++c)
            row.push_back(Cell(c, 1));
        before.push_back(row);
    }
    // No sight adjustment within 1800 MOA lifts the path a mile at 200 yards.
    TraceNumberState.TraceZeroOffset[1] = 63360;
    // At 200 yards one MOA spans about 2.0944 inches, so 1800 MOA comes to roughly 3770 inches,
    // far short of the 63360 asked for.
    Control<QToolButton>(*examine, "SpeedButton2")->click();
    for (int q = 0; q < ResultQuantityCount; ++q) {
        Control<QTabBar>(*examine, "TabSet1")->setCurrentIndex(q);
        for (int c = 1; c < Columns(); ++c)
            EXPECT_EQ(Cell(c, 1), before[static_cast<std::size_t>(q)][static_cast<std::size_t>(c - 1)])
                << "quantity " << q << " column " << c;
    }
    // The step the view ran tried the solve, which fails again.
    EXPECT_EQ(StepZeroRanges(true, examine->Columns().columns, examine->Columns().step).Status.Code, ecSightAdjTooLarge);
}

TEST_F(ExamineViewTest, ComparatorTextsAndPlacement) {
    StartOnScale(4, {1, 2}, 4, rqVelocity);
    // Both traces start with the same load; the new muzzle velocity gives them a difference to
    // find. Just trace 2 is then marked for recalculation.
    SharedState.TraceInputs[2][tf::MuzzleVel] = "2800";
    ASSERT_NE(OpenExamine(), nullptr);
    auto* second = qobject_cast<TTraceForm*>(TraceForms[2].data());
    second->Edit(fn::MuzzleVel)->setText("2800");
    SharedState.TraceNeedsRecalc[2] = 1;
    form->RecalcTraces();
    struct Seen {
        QString a, b, title, value, caption;
        QPoint pos;
        bool onTop = false;
    } seen;
    // The texts are copied while the dialog is up, because ShowMaxDifference returns after it has
    // been answered. The reference cast throws if some other dialog appears.
    answerDialog = [&seen](QDialog& dialog) {
        auto& box = dynamic_cast<TfrmComparator&>(dialog);
        seen = {Control<QLabel>(box, "lblTraceA")->text(),
                Control<QLabel>(box, "lblTraceB")->text(),
                Control<QLabel>(box, "lblDiffUnit")->text(),
                Control<QLabel>(box, "lblDiffValue")->text(),
                box.windowTitle(),
                box.pos(),
                (box.windowFlags() & Qt::WindowStaysOnTopHint) != 0};
        return static_cast<int>(QDialog::Accepted);
    };
    examine->ShowMaxDifference(1, 2);
    EXPECT_EQ(seen.caption, "Trace Comparator");
    EXPECT_TRUE(seen.onTop);
    EXPECT_EQ(seen.a, "Trace 1:  308 Win 168");
    EXPECT_EQ(seen.b, "Trace 2:  308 Win 168");
    EXPECT_EQ(seen.title, "Maximum Difference in Velocity");
    // The muzzle velocities differ most: one decimal although the grid shows none.
    double most = -1;
    int at = 0;
    // Scale 4 has one-yard steps, so the index is also the range in yards. `most` starts below
    // zero so that step 0 is always taken, and the strict comparison keeps the nearest range on a
    // tie.
    for (int s = 0; s <= 500; ++s)
        if (std::fabs(SharedState.ResultVelocity[1][s] - SharedState.ResultVelocity[2][s]) > most) {
            most = std::fabs(SharedState.ResultVelocity[1][s] - SharedState.ResultVelocity[2][s]);
            at = s;
        }
    EXPECT_EQ(seen.value.toStdString(),
              FormatFixed(most, 15, 1) + " f/s at " + std::to_string(at) + " yards");
    // The box goes above the view if there is room, otherwise below it. With the view's top at 30
    // and the main window's at 50, 80 - 189 + 50 is -59, less than 1, so a view 205 high puts it
    // at 80 + 205 + 55 = 340.
    const QRect main = form->frameGeometry(), view = examine->Window()->geometry();
    int top = view.top() + main.top() - 189 + 50;
    if (top < 1) top = view.top() + main.top() + view.height() + 55;
    EXPECT_EQ(seen.pos.y(), top);
    EXPECT_GE(seen.pos.x(), main.left() + 12);

    // The popup offers only the pairs whose traces are open.
    emit Control<QMenu>(*examine, "PopupMenu1")->aboutToShow();
    // The actions are enabled when the menu is about to show, so sending that signal is enough and
    // no popup has to open. Traces 1 and 2 are the open ones.
    EXPECT_TRUE(Control<QAction>(*examine, "MaxDiff1")->isEnabled());
    EXPECT_FALSE(Control<QAction>(*examine, "MaxDiff2")->isEnabled());
    EXPECT_FALSE(Control<QAction>(*examine, "MaxDiff3")->isEnabled());
    // Identical traces: no difference, at range 0 for plain values.
    examine->ShowMaxDifference(1, 1);
    // The dialog hook is still in place, so `seen` now holds the second answer. All differences
    // are zero, and the first range is the one named.
    EXPECT_EQ(seen.value, "0.0 f/s at 0 yards");
}

} // namespace
