#pragma once
// The table of views: one row per view of the View and Tools menus, holding everything
// the main window needs to know of it (its menu pair, open flag, caption, title buttons,
// print and export dispatch, placement) and its rank in each of the orders in which the
// main window addresses the views. Every such order is read from here, so that a new view
// is one row plus its own files; its factory is registered with the main window by app/.
#include "ViewForm.h"

#include "core/ViewState.h"

#include <span>

class QAction;

// The title-bar buttons of an MDI child: the system menu (with the close box) and
// minimize only, as most of the program's windows are designed, or maximize as well.
enum class TTitleButtons { MinimizeOnly, MinimizeMaximize };

// The orders in which the main window addresses the views.
enum class TViewOrder : int {
    Refresh,       // redrawing after a recalculation
    TracesChanged, // a trace window closed
    CloseAll,      // every window closes before a project loads
    RecordDesktop, // the desktop record, at the close of the program and for a project
    Restore,       // the desktop restored at the start
    Defaults,      // "&Display Defaults"
    Hints,         // the hint switch follows the option
    SightUnit,     // the sight-adjust unit changed
    Colors,        // the window colours changed
};
inline constexpr int ViewOrderCount = 9;
// A view's rank in each order; a view that takes no part in one keeps 0 there, the others
// rank from 1 without gaps.
struct TViewRanks {
    int Refresh = 0, TracesChanged = 0, CloseAll = 0, RecordDesktop = 0, Restore = 0, Defaults = 0, Hints = 0,
        SightUnit = 0, Colors = 0;
};
// "&Display Defaults" places the trace windows after the views ranked up to this one.
inline constexpr int DefaultsBeforeTraceWindows = 2;

// Where the desktop record keeps a view, its default placement, and how a recorded
// placement that lies off the frame or is too small is corrected.
struct TViewPlacement {
    int RecordIndex;        // entry of DesktopSettings.ViewWasOpen and DesktopSettings.ViewWinStates; -1: the view's own settings block
    TPlacement* Placement;  // the placement record (for the settings-block views, their bounds)
    bool* OwnOpenAtRestore; // the settings-block views' open flag and state
    int* OwnWindowState;
    bool ClientSize;        // Width and Height are those of the contents
    TPlacement Default;
    int Margin;
    TPlacement Corrected;
};

// The views' items of the View, Tools and Window menus, as the main window's menu tree
// made them; a row of the table names its items by their members here.
struct TViewMenuItems {
    QAction* AmmoBulletData1 = nullptr;
    QAction* ChartZeroAdj1 = nullptr;
    QAction* ExamineTraces1 = nullptr;
    QAction* ExploreTraces1 = nullptr;
    QAction* GraphTraces3 = nullptr; // Graph Traces
    QAction* GraphTraces1 = nullptr; // the classic graph
    QAction* ReportTraces1 = nullptr;
    QAction* Dragfunctiontool1 = nullptr;
    QAction* Laserboresighttarget1 = nullptr;
    QAction* AmmoBulletData2 = nullptr;
    QAction* ChartZeroAdj2 = nullptr;
    QAction* ExamineTraces2 = nullptr;
    QAction* ExploreTraces2 = nullptr;
    QAction* GraphTraces4 = nullptr;
    QAction* GraphTraces2 = nullptr;
    QAction* ReportTraces2 = nullptr;
};
using TViewMenuItem = QAction* TViewMenuItems::*;

struct TViewRow {
    TViewId Id;
    TViewMenuItem Item;        // its View or Tools command
    TViewMenuItem Twin;        // its Window item, nullptr for the Tools views
    bool* OpenFlag;            // the view's open flag
    bool NeedsTrace;           // the command refuses while no trace window is open
    const char* Caption;       // set by the command, nullptr to keep the view's own
    bool InitAfterCreate;      // set up by InitView; otherwise at its first activation
    bool CountsForAnyViewOpen; // a result view (the scale change recalculates for it)
    TTitleButtons Buttons;     // the buttons of its title bar
    int PrintJob;              // the print job kind its page routine serves, 0 none
    int SaveSource;            // the export source its writers serve, 0 none
    bool ClosesAtEnd;          // closes itself when the desktop is recorded at the end of the run
    bool RedrawsForColors;     // draws its picture again once it took the new window colours
    TViewPlacement Desktop;
    TViewRanks Rank;
};

// Every row, in the order of TViewId.
std::span<const TViewRow> ViewRows();
const TViewRow& ViewRow(TViewId id);
// The views that take part in an order, in that order.
std::span<const TViewId> ViewsInOrder(TViewOrder order);
// The view whose dispatch code (PrintJob or SaveSource) is code; nullptr when none serves it.
const TViewRow* ViewServing(int TViewRow::*dispatch, int code);
