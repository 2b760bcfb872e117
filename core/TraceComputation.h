#pragma once
// The engine's entry point: computes a slot from its text inputs into its row of the nine
// result arrays, solving the trace's Find mode, and reports the outcome in ErrorCode,
// CalcErrorCode and TraceChangeKind.

// Computes slot `trace` (0..4), which every routine of the engine is handed; the first
// computation after start-up runs twice, the second time in full.
void CalcCurrentTrace(int trace);
// The driver proper.
void ComputeTrace(int slot);
// Sets TraceChangeKind for a slot.
void CheckTraceChanges(int slot);
// Parses a slot's texts into the engine's numbers and records the snapshots.
void LoadTraceInputs(int slot);
// Fills MultiBCTable[slot] from the coefficient and band fields of `rec`.
struct TTraceInputRec;
void LoadBandCoefficients(int slot, const TTraceInputRec& rec);
// Computes trace t (1..3) into slot 4 for the classic graph; the caller has set the range
// step and restores it afterwards.
void CalcGraphScratchTrace(int trace);

// Values a failed computation leaves in elements 0..2501 of the slot's rows.
inline constexpr double FailedPathValue = 999999.0;
inline constexpr double FailedZeroAdjValue = 1900.0;
inline constexpr double FailedValue = -1.0;
