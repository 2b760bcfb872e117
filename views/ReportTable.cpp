#include "ReportTable.h"

#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/ViewState.h"

const ShortString<10> ReportHeadingNames[] = {"CDFC", "Drop", "Energy", "Mntum", "Path",
                                              "TOF",  "Velocity", "Drift", "Zero Adj"};
static_assert(std::size(ReportHeadingNames) == ResultQuantityCount);

std::vector<int> ReportColumnOrder(const std::array<int, ResultQuantityCount>& order) {
    std::vector<int> columns;
    for (int position = 1; position <= ResultQuantityCount; ++position)
        for (int q = 0; q < ResultQuantityCount; ++q)
            if (order[static_cast<std::size_t>(q)] == position) {
                columns.push_back(q);
                break;
            }
    return columns;
}

ShortString<6> ReportAngleLabel(int quantity) {
    const bool* flag = AngleFlagOf(quantity);
    if (!flag) return ReportUnitLabels[static_cast<std::size_t>(quantity)];
    return *flag ? SightUnitSymbol.view() : LblCmOrInches.view();
}

void SetReportAngleLabel(int quantity) {
    ReportUnitLabels[static_cast<std::size_t>(quantity)] = ReportAngleLabel(quantity);
}

void SetReportAngleLabels() {
    for (int q : {rqCDFC, rqDrop, rqPath, rqWindDrift})
        SetReportAngleLabel(q);
}

TRangeIntervals RangeIntervals(int scale, int lastColumn, int increment) {
    TRangeIntervals r;
    const int scaleMax = RangeScaleMax[static_cast<std::size_t>(scale)];
    r.increment = (increment < 1 || increment > lastColumn) ? lastColumn : increment;
    r.rowStep = RangeStepTable[static_cast<std::size_t>(scale)][static_cast<std::size_t>(r.increment)];
    if (r.rowStep <= 0) return r; // a scale without increments has no intervals
    r.count = scaleMax / r.rowStep;
    if (r.count <= 0) return r;
    // The engine steps half a range unit on scale 1, one unit up to scale 8, five beyond.
    if (scale == 1)
        r.stepsPerRow = 2 * scaleMax / r.count;
    else if (scale <= 8)
        r.stepsPerRow = scaleMax / r.count;
    else
        r.stepsPerRow = scaleMax / r.count / 5;
    return r;
}

TReportRows ReportRowWindow(int scale, int lastColumn, int increment, int maxIncrements, int start) {
    TReportRows rows;
    const int scaleMax = RangeScaleMax[static_cast<std::size_t>(scale)];
    const TRangeIntervals intervals = RangeIntervals(scale, lastColumn, increment);
    rows.increment = intervals.increment;
    rows.rowStep = intervals.rowStep;
    if (rows.rowStep <= 0) return rows; // a scale without increments has no rows to show
    rows.incrementCount = intervals.count;
    rows.stepsPerRow = intervals.stepsPerRow;
    int first = 0, last = scaleMax;
    if (maxIncrements < rows.incrementCount) {
        if (start < 1 || start > (scaleMax - maxIncrements * rows.rowStep) / rows.rowStep) start = 0;
        first = start * rows.rowStep;
        last = first + maxIncrements * rows.rowStep;
    } else {
        start = 0;
    }
    rows.start = start;
    rows.lastRow = (last - first) / rows.rowStep;
    return rows;
}

namespace {

TShownNumber InRange(int width, int decimals, double value, double minValue, double maxValue) {
    return ShownInRange(static_cast<float>(value), width, decimals, static_cast<float>(minValue),
                        static_cast<float>(maxValue));
}

const TShownNumber NoValue;
constexpr double Big = 999999;
constexpr double PathMark = 999990; // above it a path is the engine's mark of a failed step
constexpr double TOFMark = -0.9;    // at or below it a time of flight is the engine's mark

} // namespace

std::string ReportCellText(const TResultData& data, int trace, int quantity, int width, int step) {
    return ReportCell(data, trace, quantity, width, step).Text;
}

TShownNumber ReportCell(const TResultData& d, int trace, int quantity, int width, int step) {
    if (trace < 0 || trace > 4 || step < 0 || step >= ResultStepCount) return NoValue;
    if (quantity < 0 || quantity >= ResultQuantityCount) return NoValue;
    const double v = d.Value(quantity, trace, step);
    const double shown = d.Shown(quantity, trace, step);
    const bool angle = d.ShownAsAngle(quantity);
    switch (quantity) {
    case rqCDFC:
        return angle && step == 0 ? NoValue : InRange(width, 2, shown, 0, Big);
    case rqDrop:
        // A drop above the bore line (a vertical jump near the muzzle) is a value; only a
        // row the engine could not compute, marked in its time of flight, has none.
        if (d.Value(rqTOF, trace, step) <= TOFMark) return NoValue;
        return InRange(width, 2, shown, -Big, Big);
    case rqEnergy:
        return InRange(width, v >= 100 ? 0 : 1, v, 0, Big);
    case rqPath:
        if (!angle) return InRange(width, 2, v, -Big, PathMark);
        // A failed step's mark is no deflection, whatever angle it would give.
        return (step == 0 || v > PathMark) ? NoValue : InRange(width, 2, shown, -Big, Big);
    case rqWindDrift:
        return v >= Big ? NoValue : InRange(width, 2, shown, -Big, 999998);
    case rqZeroAdj:
        return step == 0 ? NoValue : InRange(width, 2, shown, -d.SightUnitLimit, d.SightUnitLimit);
    default: // momentum, time of flight, velocity
        return InRange(width, QuantityInfo(quantity).Decimals, v, 0, Big);
    }
}
