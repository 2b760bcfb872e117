#pragma once
// How an engine routine went, handed back with what it computed: the caller reads the
// status of the call it made, never a code some earlier routine left behind; and the
// range steps a run computes its rows at, handed to the routines that fly it.

// Engine status codes; 1..299 is a drag-table failure.
enum TEngineErrorCode : int {
    ecVelocityBelowTable = 301, ecMPBRScaleExhausted = 305, ecSightAdjTooLarge = 307,
    ecStepBudgetExhausted = 310
};

// Result codes of one computation (CalcErrorCode).
enum TCalcErrorCode : int {
    ceVelocityBelowTable = 2, ceDragTable = 3, ceNoMuzzleVel = 4, ceSightAdjFailed = 5,
    ceNoPointBlank = 6, ceStepBudget = 7, ceNoTracesActive = 8, ceNoZeroCrossing = 10,
    ceSightAdjTooLarge = 11, ceSightAdjChanged = 12
};

// The status of one call: 0 when it succeeded, else a drag-table failure (1..299), a
// TEngineErrorCode, or the code a routine documents for itself.
struct TEngineStatus {
    int Code = 0;
    bool Ok() const { return Code == 0; }
    bool Failed() const { return Code != 0; }
    bool operator==(const TEngineStatus&) const = default;
};

// What a routine computed with the status of the call; a failed call's value is what
// the routine documents for that case.
template <typename T> struct TEngineResult {
    T Value{};
    TEngineStatus Status;
};

// The steps a run computes its rows at: feet per step and the last step, the rows
// running 0..StepCount.
struct TRangeStep {
    double StepFt = 3.0;
    int StepCount = 0;
    bool operator==(const TRangeStep&) const = default;
};
