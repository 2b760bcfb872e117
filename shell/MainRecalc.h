#pragma once
// The main window's central recalculation: runs the engine for the open traces (or one),
// shows the solved values in the trace windows, turns the result codes into messages,
// decides whether results are still stale and has the open views redraw; and the two
// items of the frame's popup menu that start it.
class TMainForm;

class TMainRecalc {
public:
    explicit TMainRecalc(TMainForm& form) : form_(form) {}

    // Gives the popup menu's items their commands.
    void ConnectItems();
    void RecalcTraces();
    // When results are stale and no recalculation runs: commits a pending edit and
    // recalculates; true when it did.
    bool RecalcIfStale();
    void Updatedisplays1Click(); // "&Calc as needed"
    void Recalculate1Click();    // "&Full re-calculate"
    // Every trace of the last run was computed without a failure.
    bool LastCalcOk() const { return lastCalcOk_; }

private:
    TMainForm& form_;
    bool lastCalcOk_ = true;
};
