// The Explore window through its real widgets: opening on a trace, the inactive-trace
// notice, the sliders writing the trace's input slot and its window together, the fields a
// bar cannot hold, the delayed recalculation driven by a scripted tick count, and the
// charts.
#include "ExploreFixture.h"

#include "core/DesktopSettings.h"
#include "core/EngineState.h"
#include "core/ResultData.h"
#include "editor/LockedZerosForm.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Chart.h"
#include "shell/TraceWindow.h"
#include "support/CaptionFit.h"
#include "support/ControlByName.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QLabel>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <cmath>

namespace {

using ExploreView = ExploreTest;

} // namespace

// Writes a text into a trace's window and slot, as typing it would.
static void Type(int t, int field, const std::string& text) {
    SharedState.TraceInputs[t][field] = text;
    TraceForms[static_cast<std::size_t>(t)]->ShowFieldText(field + 1, text);
}

namespace {

TEST_F(ExploreView, OpensOnTheChosenTraceAndShowsItsInputs) {
    StartWithTraces({1, 2});
    ViewSettings.TravisorTrace = 2;
    ASSERT_NE(OpenExplore(), nullptr);
    EXPECT_TRUE(ViewState.TravisorOpen);
    EXPECT_EQ(explore->windowTitle(), "Explore Traces");
    EXPECT_EQ(Control<QTabBar>("TabSetSelectTrace")->count(), 2);
    EXPECT_EQ(explore->ExploredTrace(), 2);
    EXPECT_EQ(Control<QTabBar>("TabSetSelectTrace")->tabText(Control<QTabBar>("TabSetSelectTrace")->currentIndex()), "Trace 2");
    // The G1 table runs from 100 to 5600 f/s: the hundreds bar spans 2..55.
    EXPECT_EQ(Control<QSlider>("TrackBarVelx100")->minimum(), 2);
    EXPECT_EQ(Control<QSlider>("TrackBarVelx100")->maximum(), 55);
    EXPECT_EQ(Control<QSlider>("TrackBarVelx100")->value(), 31);
    EXPECT_EQ(Control<QSlider>("TrackBarVelx1")->value(), 49);
    EXPECT_EQ(Control<QLabel>("GradientLabelVelocity")->text(), "Velocity:  2650 f/s");
    EXPECT_EQ(Control<QLabel>("GradientLabelBC")->text(), "G1 B.C.:  0.462");
    EXPECT_EQ(Control<QLabel>("GradientLabelTemp")->text(), QString::fromUtf8("Temperature:  59 \u00B0F"));
    EXPECT_EQ(Control<QSlider>("TrackBarCrossWind")->value(), 100);
    EXPECT_EQ(Control<QLabel>("lblCrossWind")->text(), "Right Cross Wind");
    EXPECT_EQ(EditOf(2, tf::WindClock), "03:00");
    EXPECT_EQ(Control<QLabel>("lblTrace2Ctrl")->text(), "308 Win 168");
    EXPECT_TRUE(Control<QCheckBox>("cbTrace1")->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>("cbTrace3")->isEnabled());
    EXPECT_TRUE(Control<QTimer>("TimerCalcDelay")->isActive());
    EXPECT_FALSE(Control<QTimer>("TimerFindMessage")->isActive());
}

// At the default size (620 x 525) the display tabs show whole, every one of them, with no
// scroll arrows beside them.
TEST_F(ExploreView, EveryDisplayTabShowsWholeAtTheDefaultSize) {
    StartWithTraces({1, 2, 3});
    ASSERT_NE(OpenExplore(), nullptr);
    QApplication::processEvents();
    ASSERT_EQ(explore->Window()->width(), 620) << "the default width";
    const QTabBar* tabs = Control<QTabBar>("TabSetDisplay");
    ASSERT_EQ(tabs->count(), 9);
    EXPECT_TRUE(explore->rect().contains(QRect(tabs->mapTo(explore, QPoint(0, 0)), tabs->size())));
    EXPECT_TRUE(EveryTabShowsWhole(tabs));
}

TEST_F(ExploreView, InactiveTracesGetNoTabAndANoticeAfterTheRebuild) {
    StartWithTraces({1, 2});
    SharedState.TraceFindModes[1] = fmMuzzleVel;
    ViewSettings.TravisorTrace = 1;
    OpenExplore();
    EXPECT_EQ(Control<QTabBar>("TabSetSelectTrace")->count(), 1);
    EXPECT_EQ(Control<QTabBar>("TabSetSelectTrace")->tabText(0), "Trace 2");
    EXPECT_EQ(explore->ExploredTrace(), 2);
    EXPECT_TRUE(Control<QTimer>("TimerFindMessage")->isActive());
    EXPECT_EQ(Control<QTimer>("TimerFindMessage")->interval(), 2000);
    Shown();
    explore->TimerFindMessageTimer();
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "One or more traces tabs are inactive. For traces to be active in the Travisor display their "
                           "\"Find\" parameter must be set to either \"Sight Adj (MOA)\" or \"Zeroed Range\"."});
    // No usable trace at all: no tabs, the display tabs off.
    SharedState.TraceFindModes[2] = fmPointBlank;
    explore->RefreshView(CurrentResultData());
    EXPECT_EQ(Control<QTabBar>("TabSetSelectTrace")->count(), 0);
    EXPECT_FALSE(Control<QTabBar>("TabSetDisplay")->isEnabled());
}

TEST_F(ExploreView, EachBarWritesTheSlotAndTheWindowTogether) {
    StartWithTraces({1});
    ViewSettings.TravisorZeroLock = false;
    OpenExplore();
    struct Case {
        const char* what;
        int field;
        const char* typed; // loaded before the move (empty: the typical trace)
        const char* bar;
        int expectedLoad, moveTo;
        const char* written;
    };
    const Case cases[] = {
        {"coefficient 0.300", tf::BC, "0.300", "TrackBarBC", 175, 174, "0.304"},
        {"coefficient 9.800", tf::BC, "9.800", "TrackBarBC", 50, 51, "9.796"},
        {"velocity 2800", tf::MuzzleVel, "2800", "TrackBarVelx1", 99, 0, "2899"},
        {"temperature 59", tf::Temperature, "59", "TrackBarTemp", 91, 90, "60"},
        {"altitude 5000", tf::Altitude, "5000", "TrackBarAltitude", 150, 149, "5050"},
        {"zero range 300", tf::ZeroRange, "300", "TrackBarZeroedRange", 300, 250, "250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Type(1, c.field, c.typed);
        explore->SelectTrace(1);
        EXPECT_EQ(Control<QSlider>(c.bar)->value(), c.expectedLoad);
        EXPECT_EQ(SharedState.TraceInputs[1][c.field].str(), c.typed);
        Control<QSlider>(c.bar)->setValue(c.moveTo);
        EXPECT_EQ(SharedState.TraceInputs[1][c.field].str(), c.written);
        EXPECT_EQ(EditOf(1, c.field), c.written);
    }
    // The zero range beyond the scale's 500 stretched the bar, and the target bar follows.
    SharedState.RangeScale = 3; // 250
    BuildResultData(); // as the recalculation for the new scale builds and hands it
    explore->RefreshView(CurrentResultData());
    Type(1, tf::ZeroRange, "300");
    explore->SelectTrace(1);
    explore->Sliders().ClampTargetRange();
    EXPECT_EQ(Control<QSlider>("TrackBarZeroedRange")->maximum(), 300);
    EXPECT_EQ(Control<QSlider>("TrackBarTargetRange")->maximum(), 300);
    EXPECT_EQ(Control<QLabel>("lblZeroedRange")->text(), "Zeroed  Range for Trace 1:  300 yards");
}

TEST_F(ExploreView, BandCoefficientsFollowTheCoefficientBar) {
    StartWithTraces({1});
    SharedState.TraceInputs[1][tf::BandBC2] = "0.300";
    SharedState.TraceInputs[1][tf::BandBC3] = "0.280";
    Type(1, tf::BC, "0.300");
    OpenExplore();
    Control<QSlider>("TrackBarBC")->setValue(175 - 8); // 0.300 + 8 steps of 0.004 = 0.332
    Control<QSlider>("TrackBarBC")->setValue(175 - 7); // 0.328
    EXPECT_EQ(SharedState.TraceInputs[1][tf::BC].str(), "0.328");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::BandBC2].str(), "0.328");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::BandBC3].str(), "0.306");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::BandBC4].str(), ""); // a band at 0 stays untouched
}

TEST_F(ExploreView, MetricBarsWriteMetricTexts) {
    StartWithTraces({1}, true);
    OpenExplore();
    EXPECT_EQ(Control<QSlider>("TrackBarTemp")->maximum(), 160);
    EXPECT_EQ(Control<QSlider>("TrackBarTemp")->value(), 100);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::Temperature].str(), "15.0");
    EXPECT_EQ(Control<QLabel>("GradientLabelVelocity")->text(), "Velocity:  807 m/s");
    EXPECT_EQ(Control<QSlider>("TrackBarVelx100")->maximum(), 16); // 30..1707 m/s
    Type(1, tf::Altitude, "1000");
    explore->SelectTrace(1);
    EXPECT_EQ(Control<QSlider>("TrackBarAltitude")->value(), 184);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::Altitude].str(), "1000");
    EXPECT_EQ(Control<QLabel>("GradientLabelAltitude")->text(), "Altitude:  1000 meters");
    Control<QSlider>("TrackBarAltitude")->setValue(185);
    EXPECT_EQ(EditOf(1, tf::Altitude), "991");
    Control<QSlider>("TrackBarTemp")->setValue(101);
    EXPECT_EQ(EditOf(1, tf::Temperature), "14.5");
}

TEST_F(ExploreView, FieldsTheBarsCannotHoldKeepTheirTextUntilMoved) {
    StartWithTraces({1});
    ViewSettings.TravisorZeroLock = false;
    Type(1, tf::Altitude, "14000");
    Type(1, tf::Temperature, "170");
    Type(1, tf::ZeroRange, "5");
    OpenExplore();
    EXPECT_EQ(SharedState.TraceInputs[1][tf::Altitude].str(), "14000");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::Temperature].str(), "170");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), "5");
    EXPECT_EQ(Control<QLabel>("GradientLabelAltitude")->text(), "Altitude:  14000 feet");
    EXPECT_EQ(Control<QLabel>("lblZeroedRange")->text(), "Zeroed  Range for Trace 1:  5 yards");
    Control<QSlider>("TrackBarAltitude")->setValue(1);
    EXPECT_EQ(EditOf(1, tf::Altitude), "12450");
    Control<QSlider>("TrackBarZeroedRange")->setValue(11);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), "11");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::Temperature].str(), "170");
}

// ---- Delayed recalculation -----------------------------------------------------------------------

TEST_F(ExploreView, ADragRecalculatesOnceWhenItRests) {
    StartWithTraces({1});
    OpenExplore();
    TimerAt(ticks.tick + 1000); // the opening's own pass
    ASSERT_FALSE(Control<QTimer>("TimerCalcDelay")->isActive());
    const double before = SharedState.ResultVelocity[1][0];
    // Two seconds of dragging, a move every 40 ms, the timer polling between moves.
    std::uint32_t t = ticks.tick;
    for (int k = 0; k < 50; ++k, t += 40) {
        ticks.tick = t;
        Control<QSlider>("TrackBarVelx1")->setValue(48 - k % 40);
        TimerAt(t + 20);
        ASSERT_TRUE(Control<QTimer>("TimerCalcDelay")->isActive()) << k;
    }
    const std::uint32_t stop = t - 40;
    EXPECT_DOUBLE_EQ(SharedState.ResultVelocity[1][0], before);
    TimerAt(stop + 249);
    EXPECT_TRUE(Control<QTimer>("TimerCalcDelay")->isActive());
    EXPECT_DOUBLE_EQ(SharedState.ResultVelocity[1][0], before);
    TimerAt(stop + 250);
    EXPECT_FALSE(Control<QTimer>("TimerCalcDelay")->isActive());
    EXPECT_NEAR(SharedState.ResultVelocity[1][0],
                TextToFloat(SharedState.TraceInputs[1][tf::MuzzleVel].str(), 0), 1.0);
    EXPECT_NE(SharedState.ResultVelocity[1][0], before);
}

TEST_F(ExploreView, ATickCounterThatWrapsStillEndsTheRest) {
    StartWithTraces({1});
    OpenExplore();
    ticks.tick = 0xFFFFFF00u;
    explore->StartCalcDelay();
    TimerAt(0xFFFFFF00u + 100);
    EXPECT_TRUE(Control<QTimer>("TimerCalcDelay")->isActive());
    TimerAt(0x10u); // 272 ms later
    EXPECT_FALSE(Control<QTimer>("TimerCalcDelay")->isActive());
    // Arming a running timer keeps it running where it was.
    explore->StartCalcDelay();
    const int remaining = Control<QTimer>("TimerCalcDelay")->remainingTime();
    explore->StartCalcDelay();
    EXPECT_LE(Control<QTimer>("TimerCalcDelay")->remainingTime(), remaining);
}

TEST_F(ExploreView, ATabSwitchInTheRestFinishesTheOldTraceFirst) {
    StartWithTraces({1, 2});
    ViewSettings.TravisorTrace = 1;
    OpenExplore();
    TimerAt(ticks.tick + 1000);
    const double trace2 = SharedState.ResultVelocity[2][0];
    Control<QSlider>("TrackBarVelx100")->setValue(Control<QSlider>("TrackBarVelx100")->value() - 2); // +200 f/s on trace 1
    ticks.tick += 10;
    Control<QTabBar>("TabSetSelectTrace")->setCurrentIndex(1);
    EXPECT_EQ(explore->ExploredTrace(), 2);
    EXPECT_NEAR(SharedState.ResultVelocity[1][0], 2850, 1.0);
    EXPECT_DOUBLE_EQ(SharedState.ResultVelocity[2][0], trace2);
}

TEST_F(ExploreView, LockedZerosRecomputeEveryTabTraceAndKeepTheirFindModes) {
    StartWithTraces({1, 2});
    ViewSettings.TravisorZeroLock = true;
    OpenExplore();
    TimerAt(ticks.tick + 1000);
    SharedState.TraceFindModes[2] = fmZeroedRange;
    Control<QSlider>("TrackBarZeroedRange")->setValue(200);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), "200");
    EXPECT_EQ(EditOf(2, tf::ZeroRange), "200");
    EXPECT_EQ(Control<QLabel>("lblZeroedRange")->text(), "Zeroed Range all Traces:  200 yards");
    TimerAt(ticks.tick + 250);
    // Both traces now cross the line of sight at 200 yards (rows are 1 yard apart).
    for (int t : {1, 2})
        EXPECT_NEAR(SharedState.ResultPath[t][200], 0.0, 0.05) << t;
    EXPECT_EQ(SharedState.TraceFindModes[2], fmZeroedRange);
    EXPECT_FALSE(explore->Sliders().ZeroChanged());
    // Another bar afterwards: the explored trace alone.
    const double trace2 = SharedState.ResultVelocity[2][0];
    SharedState.TraceInputs[2][tf::MuzzleVel] = "2000";
    Control<QSlider>("TrackBarVelx1")->setValue(48);
    TimerAt(ticks.tick + 250);
    EXPECT_DOUBLE_EQ(SharedState.ResultVelocity[2][0], trace2);
    EXPECT_NEAR(SharedState.ResultVelocity[1][0], 2651, 1.0);
}

// Explore computes the trace it explores as a Sight Adj trace: the run reads the trace in
// that mode (the engine solves the sight adjustment, the window shows it, the run's record
// says so), while the trace keeps its own Find mode, before, during and after the run,
// and the zero range its mode does not solve.
TEST_F(ExploreView, ItsSingleTraceRunReadsTheTraceAsSightAdjAndLeavesItsModeAlone) {
    StartWithTraces({1, 2});
    SharedState.TraceFindModes[2] = fmZeroedRange;
    ViewSettings.TravisorTrace = 2;
    OpenExplore();
    TimerAt(ticks.tick + 1000);
    ASSERT_EQ(explore->ExploredTrace(), 2);
    const std::string zero = SharedState.TraceInputs[2][tf::ZeroRange].str();
    const std::string sightAdj = SharedState.TraceInputs[2][tf::SightAdj].str();
    std::vector<TFindMode> whileRunning;
    ticks.onBusy = [&whileRunning] { whileRunning.push_back(SharedState.TraceFindModes[2]); };
    Control<QSlider>("TrackBarVelx100")->setValue(Control<QSlider>("TrackBarVelx100")->value() - 2); // +200 f/s
    TimerAt(ticks.tick + 250);
    ticks.onBusy = {};
    ASSERT_NEAR(SharedState.ResultVelocity[2][0], 2850, 1.0);
    ASSERT_FALSE(whileRunning.empty());
    for (TFindMode mode : whileRunning) EXPECT_EQ(mode, fmZeroedRange);
    EXPECT_EQ(SharedState.TraceFindModes[2], fmZeroedRange);
    EXPECT_EQ(EngineState.SnapFindMode[2], fmSightAdj);
    EXPECT_EQ(SharedState.TraceInputs[2][tf::ZeroRange].str(), zero);
    EXPECT_NE(SharedState.TraceInputs[2][tf::SightAdj].str(), sightAdj); // the faster bullet drops less
    EXPECT_EQ(EditOf(2, tf::SightAdj), SharedState.TraceInputs[2][tf::SightAdj].str());
    EXPECT_EQ(EditOf(2, tf::ZeroRange), zero);
    EXPECT_EQ(ResultData.FindModes[2], fmSightAdj);
    EXPECT_EQ(form->ResultRecord().FindModes[2], fmZeroedRange); // between runs, the trace's own
}

// ---- Charts -------------------------------------------------------------------------------------------

TEST_F(ExploreView, ChartsSampleFiftyOnePointsAndDrawTheLineOfSight) {
    StartWithTraces({1});
    OpenExplore();
    TimerAt(ticks.tick + 1000);
    auto points = [this](int slot) { return explore->Charts().Series(static_cast<std::size_t>(slot))->Points(); };
    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttVelocity);
    EXPECT_EQ(Control<TChart>("Chart1")->Title(), "Bullet's Velocity");
    EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Left), "Feet Per Second");
    EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Bottom), "Range in Yards");
    ASSERT_EQ(points(1).size(), 51);
    EXPECT_DOUBLE_EQ(points(1)[50].x(), 500); // scale 4: Q = 10
    EXPECT_DOUBLE_EQ(points(1)[7].y(), SharedState.ResultVelocity[1][70]);
    EXPECT_FALSE(Control<QCheckBox>("cbMOA")->isVisible());

    ViewState.MOAPath = false;
    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttPath);
    EXPECT_EQ(Control<TChart>("Chart1")->Title(), "Bullet's Path");
    ASSERT_NE(explore->Charts().Series(0), nullptr);
    const QList<QPointF> zero = points(0);
    ASSERT_EQ(zero.size(), 3);
    double highest = -1e9;
    for (const QPointF& p : points(1)) highest = std::max(highest, p.y());
    EXPECT_DOUBLE_EQ(zero[0].x(), 0);
    EXPECT_GT(zero[0].y(), highest);
    EXPECT_EQ(zero[1], QPointF(0, 0));
    EXPECT_EQ(zero[2], QPointF(500, 0));

    // Angles near the muzzle: Path leaves out the points before Mmin, Drop starts at (0, 0).
    SharedState.RangeScale = 1;
    form->RecalcTraces();
    Control<QCheckBox>("cbMOA")->click();
    EXPECT_TRUE(ViewState.MOAPath);
    EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Left), "MOA");
    ASSERT_EQ(points(1).size(), 46);
    EXPECT_DOUBLE_EQ(points(1)[0].x(), 5);
    const double angle = SharedState.ResultPath[1][10] / (5 * 3 * 0.003490658504);
    EXPECT_NEAR(points(1)[0].y(), angle, 1e-9);
    ViewState.MOADrop = true;
    Control<QTabBar>("TabSetDisplay")->setCurrentIndex(ttDrop);
    EXPECT_EQ(points(1)[0], QPointF(0, 0));
    EXPECT_NEAR(points(1)[1].y(), -SharedState.ResultDrop[1][2] / (3 * 0.003490658504), 1e-9);
    EXPECT_TRUE(Control<QCheckBox>("cbMOA")->isChecked());
    // Unchecking every plot box leaves an empty chart.
    Control<QCheckBox>("cbTrace1")->click();
    EXPECT_EQ(explore->Charts().Series(1), nullptr);
    EXPECT_EQ(Control<TChart>("Chart1")->Title(), "Bullet's Drop from Line of Departure");
}

TEST_F(ExploreView, ClosingTheExploredTraceMovesToTheNextTabAndTheLastClosesTheView) {
    StartWithTraces({1, 3});
    ViewSettings.TravisorTrace = 1;
    OpenExplore();
    TraceForms[1]->CloseTrace();
    QApplication::processEvents();
    ASSERT_NE(form->View(TViewId::Explore), nullptr);
    EXPECT_EQ(explore->ExploredTrace(), 3);
    EXPECT_EQ(Control<QTabBar>("TabSetSelectTrace")->count(), 1);
    TraceForms[3]->CloseTrace();
    QApplication::processEvents();
    EXPECT_FALSE(ViewState.TravisorOpen);
    EXPECT_EQ(form->View(TViewId::Explore), nullptr);
}

} // namespace

namespace {

using ExploreLockedZeros = ExploreTest;

TEST_F(ExploreLockedZeros, TheNoticeComesOnceAsTheWindowOpens) {
    struct Case {
        bool yes, dontShowAgain;
        const char *zero1, *zero2;
    };
    for (const Case& c : {Case{true, false, "100", "100"}, Case{false, true, "100", "200"}}) {
        SCOPED_TRACE(c.yes);
        StartWithTraces({1, 2});
        DesktopSettings.ShowHints = true;
        SharedState.LockedZerosNotice = true;
        ViewSettings.TravisorZeroLock = true;
        ViewSettings.TravisorTrace = 1;
        Type(2, tf::ZeroRange, "200");
        int asked = 0;
        QString question;
        answerDialog = [&](QDialog& d) {
            auto* notice = qobject_cast<TfrmLockedZeros*>(&d);
            if (!notice) return static_cast<int>(QDialog::Rejected);
            ++asked;
            notice->FormActivate();
            question = ::Control<QLabel>(*notice, "lblMessage")->text();
            ::Control<QCheckBox>(*notice, "cbShowMessage")->setChecked(c.dontShowAgain);
            ::Control<QPushButton>(*notice, c.yes ? "btnYes" : "btnNo")->click();
            return notice->result();
        };
        OpenExplore();
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(question.contains("Do you want all Traces to have the same zeroed range?")) << question.toStdString();
        EXPECT_EQ(ViewSettings.TravisorZeroLock, c.yes);
        EXPECT_EQ(Control<QToolButton>("sbnLockZeroRange")->isChecked(), c.yes);
        EXPECT_EQ(SharedState.LockedZerosNotice, !c.dontShowAgain);
        for (auto [t, zero] : {std::pair{1, c.zero1}, std::pair{2, c.zero2}}) {
            EXPECT_EQ(SharedState.TraceInputs[t][tf::ZeroRange].str(), zero) << t;
            EXPECT_EQ(EditOf(t, tf::ZeroRange), zero) << t;
        }
        // Later moves never ask again in this window, even with the lock back on.
        if (!ViewSettings.TravisorZeroLock) Control<QToolButton>("sbnLockZeroRange")->click();
        Control<QSlider>("TrackBarZeroedRange")->setValue(150);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(SharedState.TraceInputs[2][tf::ZeroRange].str(), "150");
        form.reset();
    }
}

} // namespace
