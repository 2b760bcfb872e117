#include "ShellFixture.h"

#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/ShowModal.h"
#include "shell/WindowBounds.h"

#include <QAction>
#include <QFileDialog>
#include <QMdiArea>
#include <QApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <filesystem>

namespace {

void ExpectBounds(const TPlacement& b, int left, int top, int width, int height) {
    EXPECT_EQ(b.Left, left);
    EXPECT_EQ(b.Top, top);
    EXPECT_EQ(b.Width, width);
    EXPECT_EQ(b.Height, height);
}

TEST_F(ShellTest, FrameDefaultPutsTheMainWindowBack) {
    Start();
    SetBounds(form.get(), {40, 30, 700, 500});
    form->Desktop().FrameDefault1Click();
    ExpectBounds(BoundsOf(form.get()), 0, 0, 639, 479);
    EXPECT_EQ(WindowStateCode(form.get()), 1);
}

TEST_F(ShellTest, DisplayDefaultsPlacesTheTraceWindowsSideBySide) {
    Start();
    RegisterRecordingViews();
    form->AllTraces1Click();
    form->GraphTraces3Click();
    for (int t = 1; t <= 3; ++t) SetBounds(TraceForms[t]->Window(), {100, 100, 150, 150});
    TraceForms[2]->Window()->showMinimized();
    form->Desktop().DisplayDefaults1Click();
    for (int t = 1; t <= 3; ++t) {
        ExpectBounds(BoundsOf(TraceForms[t]->Window()), 216 * t - 214, 1, 214, 414);
        ExpectBounds(DesktopSettings.TraceWinPlacement[t], 216 * t - 214, 1, 214, 414);
        EXPECT_EQ(WindowStateCode(TraceForms[t]->Window()), 1);
    }
    ExpectBounds(BoundsOf(form->View(TViewId::GraphPlus)->Window()), 15, 30, 600, 500);
    // Closed views take their defaults when they next open.
    ExpectBounds(ViewState.ReportPlacement, 20, 60, 470, 293);
    ExpectBounds(ViewSettings.AbDataPlacement, 5, 1, 612, 390);
    ExpectBounds(ViewSettings.BoresightSettings.Bounds, 15, 35, 500, 450);
}

TEST_F(ShellTest, ClosingRecordsTheDesktop) {
    Start();
    RegisterRecordingViews();
    form->Desktop().FrameDefault1Click();
    SetBounds(form.get(), {10, 20, 800, 560});
    form->Trace11Click();
    form->Trace31Click();
    form->ReportTraces1Click();
    form->ExamineTraces1Click();
    form->ChartZeroAdj1Click();
    SetBounds(form->View(TViewId::Report)->Window(), {770, 40, 400, 300});
    SetBounds(form->View(TViewId::Examine)->Window(), {765, 45, 50, 300});
    ViewSettings.ChartPlacement = {11, 22, 333, 222};
    form->View(TViewId::ChartZeroAdj)->Window()->showMinimized();
    SetBounds(TraceForms[3]->Window(), {300, 5, 214, 414});

    form->FormClose();
    EXPECT_EQ(DesktopSettings.MainWindowState, 1);
    ExpectBounds(DesktopSettings.MainPlacement, 10, 20, 800, 560);
    EXPECT_TRUE(DesktopSettings.ViewWasOpen[4]);
    EXPECT_EQ(DesktopSettings.ViewWinStates[4], 1);
    EXPECT_EQ(ViewState.ReportPlacement.Left, 20);       // beyond 800 - 40
    EXPECT_EQ(ViewSettings.ExaminePlacement.Left, 765);  // within 800 - 30
    EXPECT_EQ(ViewSettings.ExaminePlacement.Width, 580); // below 60
    EXPECT_TRUE(DesktopSettings.ViewWasOpen[1]);
    EXPECT_EQ(DesktopSettings.ViewWinStates[1], 0);
    ExpectBounds(ViewSettings.ChartPlacement, 11, 22, 333, 222); // a minimized view keeps its placement
    EXPECT_FALSE(DesktopSettings.ViewWasOpen[0]);
    EXPECT_TRUE(DesktopSettings.TraceWasOpen[1]);
    EXPECT_FALSE(DesktopSettings.TraceWasOpen[2]);
    EXPECT_TRUE(DesktopSettings.TraceWasOpen[3]);
    ExpectBounds(DesktopSettings.TraceWinPlacement[3], 300, 5, 214, 414);
}

// A recorded view's corner must lie in the frame: its left edge measured against the
// frame's width, its top against its height. In a frame wider than tall and in one taller
// than wide, each edge is kept or corrected by its own dimension, and a project saved then
// loaded gives the view the recorded placement.
TEST_F(ShellTest, ARecordedViewsLeftFitsTheFramesWidthAndItsTopTheFramesHeight) {
    std::filesystem::create_directory(folder.file("Projects"));
    Start();
    RegisterRecordingViews();
    form->Trace11Click();
    const struct {
        TPlacement frame, report;
        int left, top; // recorded
    } cases[] = {
        {{0, 0, 900, 520}, {60, 490, 300, 200}, 60, 60},   // below 520 - 40: the default top
        {{0, 0, 900, 520}, {700, 470, 300, 200}, 700, 470}, // inside by both
        {{0, 0, 900, 520}, {870, 40, 300, 200}, 20, 40},   // beyond 900 - 40: the default left
        {{0, 0, 520, 900}, {60, 700, 300, 200}, 60, 700},  // inside by both
        {{0, 0, 520, 900}, {490, 40, 300, 200}, 20, 40},   // beyond 520 - 40
        {{0, 0, 520, 900}, {60, 870, 300, 200}, 60, 60},   // below 900 - 40
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.Width) + " x " + std::to_string(c.frame.Height) + " at " +
                     std::to_string(c.report.Left) + ", " + std::to_string(c.report.Top));
        form->Desktop().FrameDefault1Click();
        SetBounds(form.get(), c.frame);
        ASSERT_EQ(BoundsOf(form.get()).Height, c.frame.Height);
        if (!form->ViewIsOpen(TViewId::Report)) form->ReportTraces1Click();
        SetBounds(form->View(TViewId::Report)->Window(), c.report);
        std::string message;
        ASSERT_TRUE(form->ProjectFiles().SaveProject(folder.file("Projects/Fit.pjqk"), message));
        ExpectBounds(ViewState.ReportPlacement, c.left, c.top, 300, 200);
        ViewState.ReportPlacement = {1, 2, 333, 222};
        SetModalHandler([this](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(folder.file("Projects/Fit.pjqk")));
            return static_cast<int>(QDialog::Accepted);
        });
        Item("Load1")->trigger();
        ASSERT_TRUE(form->ViewIsOpen(TViewId::Report));
        ExpectBounds(ViewState.ReportPlacement, c.left, c.top, 300, 200);
    }
}

// Display Defaults gives every open view its default placement in a frame of any shape,
// and the record that follows keeps it; a view placed by its contents gets its contents'
// width and height, not one for the other.
TEST_F(ShellTest, DisplayDefaultsInAFrameWiderThanTallOrTallerThanWide) {
    Start();
    RegisterRecordingViews();
    form->Trace11Click();
    for (const TPlacement frame : {TPlacement{0, 0, 900, 520}, TPlacement{0, 0, 520, 900}}) {
        SCOPED_TRACE(std::to_string(frame.Width) + " x " + std::to_string(frame.Height));
        form->Desktop().FrameDefault1Click();
        SetBounds(form.get(), frame);
        for (TViewId id : {TViewId::Report, TViewId::Examine, TViewId::AmmoData}) {
            if (!form->ViewIsOpen(id)) form->ViewCommand(id);
            SetBounds(form->View(id)->Window(), {40, 50, 350, 250});
        }
        form->Desktop().DisplayDefaults1Click();
        ExpectBounds(BoundsOf(form->View(TViewId::Report)->Window()), 20, 60, 470, 293);
        ExpectBounds(BoundsOf(form->View(TViewId::Examine)->Window()), 20, 180, 580, 205);
        ExpectBounds(ClientBoundsOf(form->View(TViewId::AmmoData)->Window()), 5, 1, 612, 390);
        std::string message;
        ASSERT_TRUE(form->ProjectFiles().SaveProject(folder.file("Defaults.pjqk"), message));
        ExpectBounds(ViewState.ReportPlacement, 20, 60, 470, 293);
        ExpectBounds(ViewSettings.ExaminePlacement, 20, 180, 580, 205);
        ExpectBounds(ViewSettings.AbDataPlacement, 5, 1, 612, 390);
    }
}

TEST_F(ShellTest, AMaximizedMainWindowIsRecordedAsMaximizedWithItsOldPlacement) {
    Start();
    DesktopSettings.MainPlacement = {5, 6, 700, 500};
    form->showMaximized();
    form->FormClose();
    EXPECT_EQ(DesktopSettings.MainWindowState, 2);
    ExpectBounds(DesktopSettings.MainPlacement, 5, 6, 700, 500);
}

TEST_F(ShellTest, TheToolsViewsAreClosedWhenTheDesktopIsRecorded) {
    Start();
    RegisterRecordingViews();
    form->Trace11Click();
    form->Dragfunctiontool1Click();
    form->GraphTraces3Click();
    viewLog.clear();
    form->FormClose();
    EXPECT_TRUE(ViewSettings.DragToolSettings.OpenAtRestore);
    EXPECT_TRUE(ViewSettings.GraphPlusSettings.OpenAtRestore);
    EXPECT_FALSE(Item("Dragfunctiontool1")->isChecked());
    EXPECT_EQ(viewLog, (std::vector<std::string>{"View7 SaveSettings", "View4 SaveSettings"}));
}

TEST_F(ShellTest, ExitWritesTheRestartFile) {
    Start();
    Exit();
    EXPECT_TRUE(std::filesystem::exists(folder.file("Restart.Qkw")));
}

TEST_F(ShellTest, ASecondStartRestoresTheRecordedDesktop) {
    Start();
    RegisterRecordingViews();
    form->Trace11Click();
    form->Trace21Click();
    SetBounds(TraceForms[2]->Window(), {250, 30, 220, 400});
    form->ReportTraces1Click();
    SetBounds(form->View(TViewId::Report)->Window(), {40, 70, 480, 300});
    Exit();

    viewLog.clear();
    Start();
    RegisterRecordingViews();
    form->Desktop().RestoreDesktop();
    EXPECT_TRUE(SharedState.TraceActive[1] && SharedState.TraceActive[2]);
    EXPECT_FALSE(SharedState.TraceActive[3]);
    ExpectBounds(BoundsOf(TraceForms[2]->Window()), 250, 30, 220, 400);
    EXPECT_NE(form->View(TViewId::Report), nullptr);
    ExpectBounds(ViewState.ReportPlacement, 40, 70, 480, 300); // where the view places itself
}

TEST_F(ShellTest, RestoreDesktopOpensNothingWhenTheOptionIsOff) {
    Start();
    RegisterRecordingViews();
    DesktopSettings.AutoRestoreDesktop = false;
    DesktopSettings.TraceWasOpen[1] = true;
    form->Desktop().RestoreDesktop();
    EXPECT_FALSE(SharedState.TraceActive[1]);
    DesktopSettings.AutoRestoreDesktop = true;
}

TEST_F(ShellTest, ARecordedViewWithoutATraceStaysClosed) {
    Start();
    RegisterRecordingViews();
    DesktopSettings.TraceWasOpen = {};
    DesktopSettings.ViewWasOpen[4] = true;
    form->Desktop().RestoreDesktop();
    EXPECT_EQ(form->View(TViewId::Report), nullptr);
    EXPECT_EQ(CountShown("No Traces are active"), 1);
    EXPECT_TRUE(Item("Trace11")->isEnabled());
}

TEST_F(ShellTest, RestoreGivesViewsAndTraceWindowsTheirRecordedStates) {
    Start();
    RegisterRecordingViews();
    DesktopSettings.TraceWasOpen = {false, true, false, false};
    DesktopSettings.TraceNotMinimized[1] = 0;
    DesktopSettings.ViewWasOpen[2] = true;
    DesktopSettings.ViewWinStates[2] = 2;
    form->Desktop().RestoreDesktop();
    EXPECT_EQ(WindowStateCode(TraceForms[1]->Window()), 0);
    EXPECT_EQ(WindowStateCode(form->View(TViewId::Examine)->Window()), 2);
}

TEST_F(ShellTest, TheCalculatorOpensOnce) {
    Start();
    form->Calculator1Click();
    EXPECT_TRUE(SharedState.CalculatorOpen);
    QMdiSubWindow* first = form->MdiArea()->subWindowList().value(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->widget()->windowTitle(), QStringLiteral("Calculator"));
    first->showMinimized();
    form->Calculator1Click();
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(WindowStateCode(first), 1);
    first->close();
    EXPECT_FALSE(SharedState.CalculatorOpen);
}

} // namespace

namespace {

TEST_F(ShellTest, AMainWindowClosedMaximizedStartsMaximized) {
    Start();
    form->showMaximized();
    Exit();
    Start();
    EXPECT_EQ(DesktopSettings.MainWindowState, 2);
    EXPECT_EQ(WindowStateCode(form.get()), 2);
}

TEST_F(ShellTest, WithoutAutoRestoreTheSecondStartOpensNothing) {
    Start();
    DesktopSettings.AutoRestoreDesktop = false;
    form->Trace11Click();
    Exit();
    Start();
    form->Desktop().RestoreDesktop();
    EXPECT_FALSE(DesktopSettings.AutoRestoreDesktop);
    EXPECT_TRUE(DesktopSettings.TraceWasOpen[1]);
    EXPECT_FALSE(SharedState.TraceActive[1]);
}

} // namespace

namespace {

TEST(KeptInside, MovesARectangleOntoTheDesktopTitleBarFirst) {
    const QRect desktop(0, 0, 1280, 1024);
    const struct {
        TPlacement bounds, kept;
    } cases[] = {
        {{100, 50, 639, 479}, {100, 50, 639, 479}},     // inside: unchanged
        {{100, -200, 639, 479}, {100, 0, 639, 479}},    // title bar above the screen
        {{-700, 10, 639, 479}, {0, 10, 639, 479}},      // off to the left
        {{1200, 900, 639, 479}, {641, 545, 639, 479}},  // beyond the right and bottom edges
        {{5000, 5000, 639, 479}, {641, 545, 639, 479}}, // off every edge
        {{-50, -50, 2000, 1500}, {0, 0, 2000, 1500}},   // larger than the screen: top left stays on it
    };
    for (const auto& c : cases) {
        const TPlacement k = KeptInside(c.bounds, desktop);
        ExpectBounds(k, c.kept.Left, c.kept.Top, c.kept.Width, c.kept.Height);
    }
    const TPlacement secondScreen = KeptInside({1300, -40, 300, 200}, QRect(1280, 0, 1024, 768));
    ExpectBounds(secondScreen, 1300, 0, 300, 200);
}

TEST_F(ShellTest, AStartedFrameAboveTheScreenIsMovedOntoIt) {
    Start();
    SetBounds(form.get(), {60, -200, 639, 479});
    Exit();
    EXPECT_EQ(DesktopSettings.MainPlacement.Top, -200);
    Start();
    const QRect screen = form->screen()->availableGeometry();
    const TPlacement b = BoundsOf(form.get());
    EXPECT_EQ(b.Top, screen.top());
    EXPECT_EQ(b.Left, 60);
    EXPECT_EQ(b.Width, 639);
}

TEST_F(ShellTest, AMaximizedFrameComesBackWithItsNormalRectangle) {
    Start();
    SetBounds(form.get(), {30, 40, 600, 450});
    Exit();
    Start();
    form->showMaximized();
    Exit();
    for (int run = 0; run < 2; ++run) {
        Start();
        EXPECT_EQ(WindowStateCode(form.get()), 2);
        Exit();
        ExpectBounds(DesktopSettings.MainPlacement, 30, 40, 600, 450);
    }
    // Without a window manager the frame is the window's inside: what a restore brings back.
    Start();
    EXPECT_EQ(form->normalGeometry(), QRect(30, 40, 600, 450));
}

TEST_F(ShellTest, TheWindowAreaScrollsAndAChildKeepsItsPlaceWhileScrolled) {
    Start();
    form->Desktop().FrameDefault1Click();
    form->Trace11Click();
    QMdiSubWindow* trace = TraceForms[1]->Window();
    SetBounds(trace, {500, 300, 214, 414});
    QApplication::processEvents();
    QMdiArea* area = form->MdiArea();
    ASSERT_GT(area->horizontalScrollBar()->maximum(), 0);
    ASSERT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_NE(trace->geometry().topLeft(), QPoint(500, 300)); // the child moved on the screen
    ExpectBounds(BoundsOf(trace), 500, 300, 214, 414);
    SetBounds(trace, {480, 290, 220, 400});
    ExpectBounds(BoundsOf(trace), 480, 290, 220, 400);
    form->FormClose();
    ExpectBounds(DesktopSettings.TraceWinPlacement[1], 480, 290, 220, 400);
}

} // namespace
