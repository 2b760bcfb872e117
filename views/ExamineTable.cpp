#include "ExamineTable.h"

#include "ReportTable.h"
#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/RangeSteps.h"
#include "core/SharedState.h"
#include "core/ViewState.h"

#include <array>

namespace {

constexpr double Big = 999999;
constexpr double PathMark = 999990; // above it a path is the engine's mark of a failed step
constexpr int CellWidth = 7;
const TShownNumber NoValue;

const TExamineQuantity Quantities[] = {
    {"C.D.F.C.", "C.D.F.C:  ", "CDFC", 0, Big},
    {"Drop", "Drop:  ", "Drop", -Big, Big},
    {"Energy", "Energy:  ", "Energy", 0, Big},
    {"Momentum", "Momentum:  ", "Momentum", 0, Big},
    {"Path", "Path:  ", "Path", -Big, Big},
    {"T.O.F.", "T.O.F:  ", "TOF", 0, Big},
    {"Velocity", "Velocity:  ", "Velocity", 0, Big},
    {"Wind Drift", "Wind Drift:  ", "WindDrift", -Big, 999998},
    {"Zero Adj.", "Zero Adjustment:   ", "ZeroAdjustment", 0, 0}, // bounds: the unit's limit
};
static_assert(std::size(Quantities) == ResultQuantityCount);

TShownNumber InRange(int decimals, double value, double minValue, double maxValue) {
    return ShownInRange(static_cast<float>(value), CellWidth, decimals, static_cast<float>(minValue),
                        static_cast<float>(maxValue));
}

} // namespace

const TExamineQuantity& ExamineQuantityOf(int quantity) {
    return Quantities[static_cast<std::size_t>(quantity >= 0 && quantity < ResultQuantityCount ? quantity
                                                                                               : rqVelocity)];
}

TExamineColumns ExamineColumnsOf(int scale, int increment) {
    TExamineColumns cols;
    const TRangeIntervals intervals = RangeIntervals(scale, LastRangeColumn(scale), increment);
    cols.step = intervals.rowStep;
    cols.columns = intervals.count;
    cols.stepsPerColumn = intervals.stepsPerRow;
    return cols;
}

std::string ExamineCellText(const TResultData& data, const TExamineColumns& cols, int quantity, int trace,
                            int c) {
    return ExamineCell(data, cols, quantity, trace, c).Text;
}

TShownNumber ExamineCell(const TResultData& d, const TExamineColumns& cols, int quantity, int trace, int c) {
    const int step = c * cols.stepsPerColumn;
    if (trace < 0 || trace > 4 || step < 0 || step >= ResultStepCount) return NoValue;
    const TExamineQuantity& q = ExamineQuantityOf(quantity);
    const double v = d.Value(quantity, trace, step);
    const double shown = d.Shown(quantity, trace, step);
    if (quantity == rqZeroAdj)
        return c == 0 ? NoValue : InRange(2, shown, -d.SightUnitLimit, d.SightUnitLimit);
    if (quantity == rqWindDrift && v >= Big) return NoValue;
    if (d.ShownAsAngle(quantity)) {
        // Range 0 sees no angle: drop and drift are 0 there, the others have none.
        if (c == 0 && quantity != rqDrop && quantity != rqWindDrift) return NoValue;
        // A failed step's mark is no deflection, whatever angle it would give.
        if (quantity == rqPath && v > PathMark) return NoValue;
    }
    const int decimals = quantity == rqEnergy && v < 100 ? 1 : QuantityInfo(quantity).Decimals;
    return InRange(decimals, shown, q.Min, q.Max);
}

std::string ExamineUnitText(const TResultData& data, int quantity) {
    return QuantityUnit(quantity, data.Metric, data.ShownAsAngle(quantity));
}

std::string ExamineCaptionText(const TResultData& data, int quantity) {
    // T.O.F. carries its unit in the caption text itself.
    if (quantity == rqTOF) return "T.O.F:  seconds";
    return ExamineQuantityOf(quantity).Caption + ExamineUnitText(data, quantity);
}
