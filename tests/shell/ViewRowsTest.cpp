// Every view of the View and Tools menus as the main window treats it: the buttons of its
// title bar, where the desktop restore finds its recorded flag and state and when it
// reopens it, when "&Display Defaults" places it (the trace windows come between the
// views placed from the top left corner and the others) and the default placement it
// gives it. What each view is owed is written out here, view by view, from how the program
// is meant to behave: a row of the shell's table of views changed by mistake fails here.
#include "ShellFixture.h"

#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "shell/WindowBounds.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <map>

namespace {

// Where the desktop record keeps a view's open flag and window state: an entry of
// DesktopSettings.ViewWasOpen and DesktopSettings.ViewWinStates, or the view's own settings block.
struct TRecorded {
    int Index = -1;
    bool* OwnOpen = nullptr;
    int* OwnState = nullptr;
    bool& Open() const { return OwnOpen ? *OwnOpen : DesktopSettings.ViewWasOpen[static_cast<std::size_t>(Index)]; }
    int& State() const { return OwnState ? *OwnState : DesktopSettings.ViewWinStates[static_cast<std::size_t>(Index)]; }
};

struct TExpectedView {
    TViewId Id;
    const char* Name;
    bool Maximize; // a maximize button beside minimize and close
    TRecorded Recorded;
    TPlacement* Placement; // the placement record "&Display Defaults" resets
    TPlacement Default;
    bool ClientSize; // the default gives the contents' size
};

const TExpectedView Views[] = {
    {TViewId::AmmoData,
     "Ammo/Bullet Data",
     false,
     {0},
     &ViewSettings.AbDataPlacement,
     {5, 1, 612, 390},
     true},
    {TViewId::ChartZeroAdj,
     "Chart Zero Adj.",
     true,
     {1},
     &ViewSettings.ChartPlacement,
     {10, 30, 470, 292},
     false},
    {TViewId::Examine, "Examine", false, {2}, &ViewSettings.ExaminePlacement, {20, 180, 580, 205}, false},
    {TViewId::Explore, "Explore", false, {6}, &ViewSettings.TravisorPlacement, {5, 1, 620, 525}, false},
    {TViewId::GraphPlus,
     "Graph Traces",
     false,
     {-1, &ViewSettings.GraphPlusSettings.OpenAtRestore, &ViewSettings.GraphPlusSettings.WindowState},
     &ViewSettings.GraphPlusSettings.Bounds,
     {15, 30, 600, 500},
     false},
    {TViewId::ClassicGraph,
     "classic graph",
     false,
     {3},
     &ViewSettings.GraphPlacement,
     {5, 1, 614, 390},
     true},
    {TViewId::Report, "Report", true, {4}, &ViewState.ReportPlacement, {20, 60, 470, 293}, false},
    {TViewId::DragTool,
     "Drag analyzer",
     false,
     {-1, &ViewSettings.DragToolSettings.OpenAtRestore, &ViewSettings.DragToolSettings.WindowState},
     &ViewSettings.DragToolSettings.Bounds,
     {15, 25, 500, 450},
     false},
    {TViewId::Boresight,
     "Boresight",
     false,
     {-1, &ViewSettings.BoresightSettings.OpenAtRestore, &ViewSettings.BoresightSettings.WindowState},
     &ViewSettings.BoresightSettings.Bounds,
     {15, 35, 500, 450},
     false},
};

const TExpectedView& Expected(TViewId id) {
    return *std::find_if(std::begin(Views), std::end(Views),
                         [id](const TExpectedView& v) { return v.Id == id; });
}

// The order in which the desktop restore reopens the recorded views.
const TViewId RestoreOrder[] = {TViewId::AmmoData,     TViewId::ClassicGraph, TViewId::Report,
                                TViewId::ChartZeroAdj, TViewId::Examine,      TViewId::Explore,
                                TViewId::DragTool,     TViewId::Boresight,    TViewId::GraphPlus};

class ViewRowsTest : public ShellTest {
  protected:
    // Registers recording views that also note the order in which they are built.
    void RegisterViewsNotingTheirBuild() {
        for (const TExpectedView& v : Views)
            form->RegisterView(v.Id, [this, id = v.Id](TViewHost& host) {
                built.push_back(Expected(id).Name);
                return new TRecordingView(id, host, OpenFlagOf(id), viewLog);
            });
    }
    void ForgetTheRecordedDesktop() {
        DesktopSettings.ViewWasOpen = {};
        for (const TExpectedView& v : Views)
            v.Recorded.Open() = false;
        DesktopSettings.TraceWasOpen = {false, true, false, false};
        DesktopSettings.TraceNotMinimized = {0, 1, 1, 1};
    }
    std::vector<std::string> built;
};

TEST_F(ViewRowsTest, EveryViewsTitleBarButtons) {
    Start();
    RegisterRecordingViews();
    form->Trace11Click();
    for (const TExpectedView& v : Views) {
        form->ViewCommand(v.Id);
        ASSERT_NE(form->View(v.Id), nullptr) << v.Name;
        const Qt::WindowFlags flags = form->View(v.Id)->Window()->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), v.Maximize) << v.Name;
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << v.Name;
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << v.Name;
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint)) << v.Name;
    }
}

// Each view alone: the restore reads its own recorded flag and state, and opens it alone.
TEST_F(ViewRowsTest, TheRestoreReadsEachViewsOwnRecordedFlagAndState) {
    Start();
    RegisterRecordingViews();
    for (const TExpectedView& v : Views) {
        ForgetTheRecordedDesktop();
        v.Recorded.Open() = true;
        v.Recorded.State() = 0; // minimized
        form->Desktop().RestoreDesktop();
        for (const TExpectedView& other : Views)
            EXPECT_EQ(form->View(other.Id) != nullptr, other.Id == v.Id)
                << v.Name << " recorded, " << other.Name;
        ASSERT_NE(form->View(v.Id), nullptr) << v.Name;
        EXPECT_EQ(WindowStateCode(form->View(v.Id)->Window()), 0) << v.Name;
        form->ViewCommand(v.Id); // closed again, as a new start would find it
        ASSERT_EQ(form->View(v.Id), nullptr) << v.Name;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ViewRowsTest, TheRestoreReopensTheViewsInItsOrder) {
    Start();
    RegisterViewsNotingTheirBuild();
    ForgetTheRecordedDesktop();
    for (const TExpectedView& v : Views) {
        v.Recorded.Open() = true;
        v.Recorded.State() = 1;
    }
    form->Desktop().RestoreDesktop();
    std::vector<std::string> expected;
    for (TViewId id : RestoreOrder)
        expected.push_back(Expected(id).Name);
    EXPECT_EQ(built, expected);
}

// Notes the first move or resize of each watched window, in the order they come.
class TPlacedOrder : public QObject {
  public:
    std::map<const QObject*, std::string> names;
    std::vector<std::string> placed;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            const auto name = names.find(watched);
            if (name != names.end() && std::find(placed.begin(), placed.end(), name->second) == placed.end())
                placed.push_back(name->second);
        }
        return false;
    }
};

TEST_F(ViewRowsTest, DisplayDefaultsPlacesEveryViewAtItsDefaultAroundTheTraceWindows) {
    Start();
    RegisterRecordingViews();
    form->AllTraces1Click();
    TPlacedOrder order;
    for (const TExpectedView& v : Views) {
        form->ViewCommand(v.Id);
        ASSERT_NE(form->View(v.Id), nullptr) << v.Name;
        QMdiSubWindow* window = form->View(v.Id)->Window();
        order.names[window] = v.Name;
        SetBounds(window, {300, 200, 250, 180});
    }
    for (int t = 1; t <= 3; ++t) {
        QMdiSubWindow* window = TraceForms[t]->Window();
        order.names[window] = "Trace " + std::to_string(t);
        SetBounds(window, {300, 200, 250, 180});
    }
    QApplication::processEvents();
    for (const auto& [window, name] : order.names)
        const_cast<QObject*>(window)->installEventFilter(&order);
    for (const TExpectedView& v : Views)
        *v.Placement = {1, 2, 3, 4};

    form->Desktop().DisplayDefaults1Click();
    EXPECT_EQ(order.placed,
              (std::vector<std::string>{"Ammo/Bullet Data", "classic graph", "Trace 1", "Trace 2", "Trace 3",
                                        "Chart Zero Adj.", "Report", "Examine", "Explore", "Drag analyzer",
                                        "Boresight", "Graph Traces"}));
    for (const TExpectedView& v : Views) {
        const QMdiSubWindow* window = form->View(v.Id)->Window();
        EXPECT_EQ(v.ClientSize ? ClientBoundsOf(window) : BoundsOf(window), v.Default) << v.Name;
        EXPECT_EQ(*v.Placement, v.Default) << v.Name;
        EXPECT_EQ(WindowStateCode(window), 1) << v.Name;
    }
    for (const auto& [window, name] : order.names)
        const_cast<QObject*>(window)->removeEventFilter(&order);
}

} // namespace
