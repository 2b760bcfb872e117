#pragma once
// The engine's entry point: computes a slot from its text inputs into its row of the nine
// result arrays, solving the trace's Find mode, and reports the outcome: the engine status
// behind a failure as its result, the computation's result code in CalcErrorCode (which
// the messages read) and what changed in TraceChangeKind.
#include "EngineStatus.h"
#include "SharedState.h"

// Computes slot `trace` (0..3) as the central recalculation does: the change check and the
// parse read the slot's texts in Find mode `mode`, the mode of this run (the trace's own,
// or the one Explore's single-trace run computes in), and the rows are computed at the
// range scale's steps, which become the traces' range step. The first computation after
// start-up runs twice, the second time in full. Returns the status that failed the
// computation; 0 when it did not fail, or failed without an engine status (no muzzle
// velocity, no point-blank range: CalcErrorCode says which).
TEngineStatus CalcCurrentTrace(int trace, TFindMode mode);
// The driver proper: solves the slot's recorded Find mode from its parsed numbers and
// fills its rows at `step`.
TEngineStatus ComputeTrace(int slot, const TRangeStep& step);
// Sets TraceChangeKind for a slot whose texts are read in Find mode `mode`.
void CheckTraceChanges(int slot, TFindMode mode);
// Parses a slot's texts into the engine's numbers and records the snapshots, `mode` as
// its Find mode.
void LoadTraceInputs(int slot, TFindMode mode);
// Fills MultiBCTable[slot] from the coefficient and band fields of `rec`.
struct TTraceInputRec;
void LoadBandCoefficients(int slot, const TTraceInputRec& rec);
// Computes trace t (1..3) in its Find mode into slot 4 for the classic graph, its rows at
// the graph's own `step`; the traces' range step stays as it is.
TEngineStatus CalcGraphScratchTrace(int trace, const TRangeStep& step);

// Values a failed computation leaves in elements 0..2501 of the slot's rows.
inline constexpr double FailedPathValue = 999999.0;
inline constexpr double FailedZeroAdjValue = 1900.0;
inline constexpr double FailedValue = -1.0;
