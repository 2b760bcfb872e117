#pragma once
// The state of the central recalculation that outlives one run: the single-trace
// request and the calculation messages the user silenced for the session.
#include <array>

extern int RecalcTrace;        // the requested trace in single-trace mode, else the trace being computed
extern bool RecalcForTravisor; // the single-trace run is the exploration view's: it is not refreshed itself
// [code - 1]: the calculation message of that code is not shown again in this session.
extern std::array<bool, 12> CalcMsgSuppressed;
