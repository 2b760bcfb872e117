// The Examine view's zero-range step, run on the traces without a central recalculation.
#include "ZeroStep.h"

#include "DerivedColumns.h"
#include "EngineState.h"
#include "RangeSteps.h"
#include "ResultData.h"
#include "SharedState.h"
#include "SightSolutions.h"
#include "TraceNumbers.h"

namespace {

constexpr double ZeroFloor = 10; // "-" never goes below 10 range units

// The zero range one increment below or above `old`, or `old` when there is none.
double SteppedZero(float old, bool up, int columns, int step) {
    if (up) {
        for (int c = 0; c <= columns; ++c)
            if (c * step > old) return c * step;
    } else {
        for (int c = columns; c >= 1; --c)
            if (c * step < old && c * step >= ZeroFloor) return c * step;
    }
    return old;
}

// Solves the sight adjustment of trace t for a new zero range over its rows; a failed
// solve puts the trace back as it was. The solve's status.
TEngineStatus SolveForZero(std::size_t t, double zero) {
    const double oldZero = TraceNumberState.TraceZeroRange[t];
    const double oldSightAdj = TraceNumberState.TraceSightAdj[t];
    const TSharedResultRow path = SharedState.ResultPath.Share(t);
    const TSharedResultRow cdfc = SharedState.ResultCDFC.Share(t);
    TraceNumberState.TraceZeroRange[t] = zero;
    const TRangeStep rows = TraceRangeStep();
    const TEngineStatus solved = FindSightAdj(static_cast<int>(t), rows);
    if (solved.Ok()) {
        CalcCDFC(static_cast<int>(t), rows);
        return solved;
    }
    TraceNumberState.TraceZeroRange[t] = oldZero;
    TraceNumberState.TraceSightAdj[t] = oldSightAdj;
    SharedState.ResultPath.Restore(t, path);
    SharedState.ResultCDFC.Restore(t, cdfc);
    return solved;
}

} // namespace

TEngineResult<std::array<bool, 4>> StepZeroRanges(bool up, int columns, int step) {
    TEngineResult<std::array<bool, 4>> result;
    std::array<bool, 4>& moved = result.Value;
    const int last = RangeRowCount();
    for (std::size_t t = 1; t <= 3; ++t) {
        if (!SharedState.TraceActive[t] || last < 0 || last >= ResultStepCount ||
            !(SharedState.ResultVelocity[t][static_cast<std::size_t>(last)] > 0))
            continue;
        const float old = static_cast<float>(TraceNumberState.TraceZeroRange[t]);
        const double zero = SteppedZero(old, up, columns, step);
        if (zero == old) continue;
        if (const TEngineStatus solved = SolveForZero(t, zero); solved.Failed()) {
            result.Status = solved;
            continue;
        }
        SharedState.TraceNeedsRecalc[t] = 2; // its next computation treats the inputs as changed
        ResultData.SightAdj[t] = TraceNumberState.TraceSightAdj[t];
        moved[t] = true;
    }
    TakeResultRows(ResultData);
    ++ResultData.Generation;
    return result;
}
