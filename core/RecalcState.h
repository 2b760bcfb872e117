#pragma once
// The state of the central recalculation that outlives one run: the single-trace
// request and the calculation messages the user silenced for the session.
#include <array>

// The recalculation's state in one record with its start-up values.
struct TRecalcState {
    int RecalcTrace = 1; // the requested trace in single-trace mode, else the trace being computed
    bool RecalcForTravisor = false; // the single-trace run is the exploration view's: it is not refreshed itself
    // [code - 1]: the calculation message of that code is not shown again in this session.
    std::array<bool, 12> CalcMsgSuppressed{};
    bool operator==(const TRecalcState&) const = default;
};

extern TRecalcState RecalcState;

// What a single-trace recalculation is for: a trace window's own calculation (the views
// draw it at their next activation) or the exploration view's trace (the other views
// redraw at once; Explore draws itself).
enum class TSingleTracePurpose { TraceWindow, Explore };
// Has the next central recalculation compute trace `trace` alone, for `purpose`.
void RequestSingleTrace(int trace, TSingleTracePurpose purpose);
