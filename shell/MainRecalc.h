#pragma once
// The main window's central recalculation: runs the engine for the open traces (or one),
// shows the solved values in the trace windows, turns the result codes into messages,
// decides whether results are still stale and has the open views redraw; and the two
// items of the frame's popup menu that start it.
#include "core/SharedState.h"

class QAction;
class TMainForm;

// The items of the frame's popup menu that recalculate, as the main window made them.
struct TRecalcMenuItems {
    QAction* Updatedisplays1 = nullptr; // "&Calc as needed"
    QAction* Recalculate1 = nullptr;    // "&Full re-calculate"
};

class TMainRecalc {
public:
    explicit TMainRecalc(TMainForm& form) : form_(form) {}

    // Keeps the popup menu's items and gives them their commands.
    void ConnectItems(const TRecalcMenuItems& items);
    const TRecalcMenuItems& Items() const { return items_; }
    // The run with every trace read in `modes`: the change check, the parse, the shown
    // solved values and the record all take a trace's Find mode from there.
    void RecalcTraces(const TTraceFindModes& modes);
    // When results are stale and no recalculation runs: commits a pending edit and
    // recalculates; true when it did.
    bool RecalcIfStale();
    void Updatedisplays1Click(); // "&Calc as needed"
    void Recalculate1Click();    // "&Full re-calculate"
    // Every trace of the last run was computed without a failure.
    bool LastCalcOk() const { return lastCalcOk_; }

private:
    TMainForm& form_;
    TRecalcMenuItems items_;
    bool lastCalcOk_ = true;
};
