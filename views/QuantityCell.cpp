// The one cell routine of the Report and the Examine view.
#include "QuantityCell.h"

#include "core/RangeSteps.h"

namespace {

const TShownNumber NoValue;

TShownNumber InRange(int width, int decimals, double value, double minValue, double maxValue) {
    return ShownInRange(static_cast<float>(value), width, decimals, static_cast<float>(minValue),
                        static_cast<float>(maxValue));
}

} // namespace

TShownNumber QuantityCell(const TResultData& d, int quantity, int trace, int step, int width,
                          const TCellRules& rules) {
    if (trace < 0 || trace > 4 || step < 0 || step >= ResultStepCount) return NoValue;
    if (quantity < 0 || quantity >= ResultQuantityCount) return NoValue;
    const TQuantityInfo& q = QuantityInfo(quantity);
    const double v = d.Value(quantity, trace, step);
    const double shown = d.Shown(quantity, trace, step);
    if (quantity == rqZeroAdj)
        return step == 0 ? NoValue : InRange(width, q.Decimals, shown, -d.SightUnitLimit, d.SightUnitLimit);
    if (quantity == rqDrop && rules.DropNeedsTimeOfFlight &&
        IsFailureMark(QuantityInfo(rqTOF), d.Value(rqTOF, trace, step)))
        return NoValue;
    if (quantity == rqPath && !d.ShownAsAngle(quantity) && rules.PathLengthBoundedByMark)
        return InRange(width, q.Decimals, v, q.Min, q.Mark);
    // A failed step's mark is no value, whatever angle it would give; the path's mark is
    // that only as an angle.
    if (IsFailureMark(q, v) && (quantity != rqPath || d.ShownAsAngle(quantity))) return NoValue;
    // Range 0 sees no angle: drop and drift are 0 there, the other deflections have none.
    if (d.ShownAsAngle(quantity) && step == 0 && quantity != rqDrop && quantity != rqWindDrift) return NoValue;
    const int decimals = quantity == rqEnergy && v < 100 ? 1 : q.Decimals;
    return InRange(width, decimals, shown, q.Min, q.Max);
}
