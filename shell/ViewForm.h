#pragma once
// What the main window and every view ask of each other. A view is the contents of one
// MDI child of the main window: the main window creates it from the factory the view
// registered, handing it the view host, wraps it in its MDI child, and then calls the
// entry points of TViewForm; each view maps them to its own work (a view that has
// nothing to do for an entry point keeps the default). A view knows the host interface
// and the core, nothing else of the shell: it never includes the main window's header.
#include "core/ResultData.h"
#include "shell/MainRecalc.h"
#include "platform/HelpContext.h"

#include <QRect>
#include <QWidget>
#include <functional>
#include <string>

class QMdiSubWindow;
class QMenu;
class TBaseReport; // the page being printed, handed over by the report system
class TViewForm;
class TXlsWorkbook;
struct TPrintArea;
struct TTraceBlockParts;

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
    Count         // no view: the number of them, so that a new id raises it
};
// Every per-view list (the table of views, the main window's slots) is sized by this count
// or checked against it, so that a new id makes the compiler name each place to fill.
inline constexpr int ViewCount = static_cast<int>(TViewId::Count);

// The services of the window that hosts the views; the main window implements it, tests
// may stand in for it.
class TViewHost {
public:
    virtual ~TViewHost() = default;

    // The central recalculation: computes the open traces as needed and has every open
    // view redraw; the traces are read in `modes`, or in their own Find modes.
    virtual void RecalcTraces(const TTraceFindModes& modes) = 0;
    void RecalcTraces() { RecalcTraces(SharedState.TraceFindModes); }
    // A view's activation: when results are stale and no recalculation runs, commits a
    // pending edit and recalculates; true when it did.
    virtual bool RecalcIfStale() = 0;
    // Whether the results must be recalculated before a view that opens draws them.
    virtual bool StaleResults() const { return SharedState.ResultsStale != 0; }
    // Whether the central recalculation runs now.
    virtual bool RecalcRunning() const { return SharedState.RecalcRunning; }
    // A view that builds itself: recalculates when results are stale and no recalculation
    // runs, leaving a pending edit as it is; true when it did.
    bool RecalcStaleTraces();
    // The views' "Update" command: unless a recalculation runs, commits a pending edit and
    // recalculates.
    void UpdateTraces();
    // Runs `action` (a focus change) while the results count as fresh, so that it asks for
    // no recalculation of its own; their staleness is as before afterwards.
    void WhileResultsFresh(const std::function<void()>& action);
    // The program's folder with a trailing "/", where the views propose their files.
    virtual std::string ProgramFolder() const { return SharedState.ProgramFolder; }
    // Moves the focus to the hidden holding panel, so that an edit being typed in a trace
    // window is committed.
    virtual void FocusTmpPanel() = 0;
    // The exploration view's recalculation of one trace: computed as a Sight Adj trace
    // (the run reads it in that mode; the trace keeps its own), the pending edit
    // committed first when asked, unless a recalculation runs already.
    void RecalcExploredTrace(int trace, bool commitEdit);
    // A busy period: hourglass, and a status text of more than 2 characters as the caption.
    virtual void BeginBusy(const std::string& text) = 0;
    // Ends it once at least minSeconds have passed since it began.
    virtual void EndBusy(double minSeconds) = 0;
    // The frame's right-click menu, which is also every view's context menu.
    virtual QMenu* SharedPopupMenu() const = 0;
    // The shared popup's recalculation items, which a view's own popup repeats.
    virtual TRecalcMenuItems RecalcMenuItems() const = 0;
    // The main window's rectangle on the screen, frame included: the views' dialogs and
    // popups are placed against it.
    virtual QRect FrameRect() const = 0;
    // The window that owns the views' modal dialogs.
    virtual QWidget* DialogOwner() = 0;
    // Opens the help page of a help context.
    virtual void ShowHelp(THelpContext context) = 0;
    // A view's close handler ran: its menu pair, open flag and placement are put right.
    virtual void ViewClosed(TViewForm& view) = 0;
    // The record of the last recalculation with the display settings in force now: what
    // a view draws from when it draws between runs (its activation, a changed angle flag
    // or sight-adjust unit, a control of its own).
    virtual TResultData ResultRecord() const { return CurrentResultData(); }

    // ---- Printing and files ----
    // Runs a print job (TPrintJobKind) with that title through the one report system, as
    // the printing options say; the view's PrintPage prints its pages.
    virtual void RunPrintJob(int kind, const std::string& title) = 0;
    // The same job always in portrait orientation, whatever the printing options say.
    virtual void RunPortraitPrintJob(int kind, const std::string& title) { RunPrintJob(kind, title); }
    // The printer set-up dialog of the program's printer.
    virtual void PrinterSetup() = 0;
    // The printed parameter block of a trace slot, from the current position of the page,
    // with the parts the job adds.
    virtual void PrintTracePage(TBaseReport& report, int slot, const TPrintArea& area,
                                const TTraceBlockParts& parts) = 0;
    // Pops up the save-type menu for the view that asks (TSaveFileSource) at a screen
    // position; its items call the view's writer of their format (`TTableExport`).
    virtual void PopupSaveMenu(int source, const QPoint& at) = 0;
    // Asks for a workbook's file name, proposing the default name + ".xls"; empty when
    // the user cancels. The name is in the file system's own encoding.
    virtual std::string AskExcelFileName(const std::string& defaultName) = 0;
    // Writes the parameter sheet of a trace slot into a sheet of the workbook.
    virtual void WriteTraceSheetHeader(TXlsWorkbook& book, int sheetIndex, int slot) = 0;
};

class TViewForm : public QWidget {
    Q_OBJECT

public:
    TViewForm(TViewId id, TViewHost& host, QWidget* parent = nullptr);

    TViewId ViewId() const { return id_; }
    // The window that hosts the view.
    TViewHost& ViewHost() const { return host_; }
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
    // The central recalculation changed results: redraw from the record it built of them.
    virtual void RefreshView(const TResultData& data) { (void)data; }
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
    // The range unit switched to meters or to yards: a view that keeps a range of its own
    // (the chart graph's cursor) converts it.
    virtual void CursorToMeters() {}
    virtual void CursorToYards() {}
    // The record the view drew last: what its printing, exports and cell texts read, and
    // what its activation compares the host's record with.
    const TResultData& Results() const { return results_; }
    // The end of the run: a view lets go of what it holds without closing (the Explore view
    // frees its plots and unchecks its menu pair).
    virtual void ReleaseView() {}
    // The main window became active again while this view is its active child: the
    // classic graph takes its crosshair back (not while it draws for the printer).
    virtual void Reactivate() {}

protected:
    // The close handler: the host unchecks the view's item, disables its Window twin,
    // clears its open flag and records its placement. A view that overrides it calls this
    // one once it accepts the close.
    void closeEvent(QCloseEvent* event) override;
    // The shared popup menu becomes the context menu of the widget (the view itself by
    // default).
    void UseSharedPopupMenu(QWidget* widget = nullptr);

    // ---- The results the view draws ----
    // The view keeps the record it is about to draw (one RefreshView hands it, or the
    // host's record in force) and draws from what it returns: it stays the view's record
    // (Results) until the next.
    const TResultData& Keep(const TResultData& data);
    // Whether the host's record in force shows something else than the view drew: other
    // results, or another angle flag of one of the quantities.
    bool HostResultsDiffer(std::initializer_list<int> angleQuantities) const;

private:
    TViewId id_;
    TViewHost& host_;
    bool closed_ = false;
    TResultData results_;
};

// Creates a view for the host that will hold it; app/ registers each view's factory with
// the main window at start-up.
using TViewFactory = std::function<TViewForm*(TViewHost& host)>;
// What a view's precheck found, run before the view is created.
enum class TViewPrecheckResult {
    Open,         // the view is opened
    MissingFiles, // a file the view needs is missing: the command says so, the view stays closed
    Declined,     // the user chose not to open it: the view stays closed, nothing more is said
};
using TViewPrecheck = std::function<TViewPrecheckResult(TViewHost& host)>;
