#pragma once
// What the main window asks of every view. A view is the contents of one MDI child of
// the main window: the main window creates it from the factory the view registered,
// wraps it in its MDI child, and then calls the entry points below; each view maps them
// to its own work (a view that has nothing to do for an entry point keeps the default).
#include <QWidget>

class QMdiSubWindow;
class TBaseReport; // the page being printed, handed over by the report system

// The views of the View and Tools menus.
enum class TViewId : int {
    AmmoData,     // "&Ammo/Bullet  Data", TAB_DataForm
    ChartZeroAdj, // "&Chart Zero Adj.", TChartForm
    Examine,      // "&Examine Traces", TExamineForm
    Explore,      // "E&xplore Traces", TTravisorForm
    GraphPlus,    // "&Graph Traces", TfrmGraphPlus
    ClassicGraph, // "Graph &Traces (classic)", TGraphForm
    Report,       // "&Report  Traces", TReportForm
    DragTool,     // "D&rag analyzer...", TfrmDragTool
    Boresight,    // "&Laser boresight target...", TfrmBoresight
};
inline constexpr int ViewCount = 9;

class TViewForm : public QWidget {
    Q_OBJECT

public:
    explicit TViewForm(TViewId id, QWidget* parent = nullptr);

    TViewId ViewId() const { return id_; }
    // The MDI child that holds the view, once the main window has placed it there.
    QMdiSubWindow* Window() const;
    // The view's close handler has run; the window goes away with the next event loop turn.
    bool Closed() const { return closed_; }

    // Set-up right after creation: places the window from its placement record, builds
    // its contents and sets its open flag; closes the window when it has nothing to show.
    // Views that build themselves when first activated keep the default.
    virtual void InitView() {}
    // Closes the window; its close handler runs.
    virtual void CloseView();
    // The central recalculation changed results: redraw from the result arrays.
    virtual void RefreshView() {}
    // A trace window closed: switch to another open trace, or close when none is left.
    virtual void TracesChanged() = 0;
    // The Explore view lets go of a trace before its window closes.
    virtual void DropTraceTab(int trace) { (void)trace; }
    virtual void ApplyColors() {}
    virtual void SightUnitChanged() {}
    // One page of the view's print job.
    virtual void PrintPage(TBaseReport& report) { (void)report; }
    // Stores the view's own settings (bounds and options) into the settings record.
    virtual void SaveSettings() {}
    // The Explore view frees its plots and unchecks its menu pair without closing.
    virtual void ReleaseView() {}

protected:
    // The close handler: the main window unchecks the view's item, disables its Window
    // twin, clears its open flag and records its placement. A view that overrides it
    // calls this one once it accepts the close.
    void closeEvent(QCloseEvent* event) override;

private:
    TViewId id_;
    bool closed_ = false;
};
