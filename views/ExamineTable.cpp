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
const std::string NoValue = "----";

const std::array<TExamineQuantity, ResultQuantityCount> Quantities = {{
    {"C.D.F.C.", "C.D.F.C:  ", "CDFC", 2, 0, Big},
    {"Drop", "Drop:  ", "Drop", 2, -Big, Big},
    {"Energy", "Energy:  ", "Energy", 0, 0, Big},
    {"Momentum", "Momentum:  ", "Momentum", 1, 0, Big},
    {"Path", "Path:  ", "Path", 2, -Big, Big},
    {"T.O.F.", "T.O.F:  ", "TOF", 5, 0, Big},
    {"Velocity", "Velocity:  ", "Velocity", 0, 0, Big},
    {"Wind Drift", "Wind Drift:  ", "WindDrift", 2, -Big, 999998},
    {"Zero Adj.", "Zero Adjustment:   ", "ZeroAdjustment", 2, 0, 0}, // bounds: the unit's limit
}};

std::string InRange(int decimals, double value, double minValue, double maxValue) {
    return FormatInRange(static_cast<float>(value), CellWidth, decimals, static_cast<float>(minValue),
                         static_cast<float>(maxValue));
}

} // namespace

const TExamineQuantity& ExamineQuantityOf(int quantity) {
    return Quantities[static_cast<std::size_t>(quantity >= 0 && quantity < ResultQuantityCount ? quantity
                                                                                               : rqVelocity)];
}

TExamineColumns ExamineColumnsOf(int scale, int increment, bool rangeInMeters, bool metricUnits) {
    TExamineColumns cols;
    const TRangeIntervals intervals = RangeIntervals(scale, LastRangeColumn(scale), increment);
    cols.step = intervals.rowStep;
    cols.columns = intervals.count;
    cols.stepsPerColumn = intervals.stepsPerRow;
    cols.columnFeet = cols.step * (rangeInMeters ? static_cast<double>(FeetPerMeter) : 3.0);
    cols.deflectionFactor = rangeInMeters && metricUnits ? static_cast<double>(InchPerCm) : 1.0;
    return cols;
}

std::string ExamineCellText(const TResultData& d, const TExamineColumns& cols, int quantity, int trace,
                            int c) {
    const int step = c * cols.stepsPerColumn;
    if (trace < 0 || trace > 4 || step < 0 || step >= ResultStepCount) return NoValue;
    const TExamineQuantity& q = ExamineQuantityOf(quantity);
    double v = d.Value(quantity, trace, step);
    if (quantity == rqZeroAdj) {
        if (c == 0) return NoValue;
        const double sightAdj = d.SightAdj[static_cast<std::size_t>(trace)];
        return InRange(2, (v - sightAdj) * d.SightUnitFactor, -d.SightUnitLimit, d.SightUnitLimit);
    }
    if (quantity == rqWindDrift && v >= Big) return NoValue;
    if (quantity == rqDrop) v = -v;
    const bool* flag = ReportAngleFlag(quantity);
    if (flag && *flag) {
        if (c == 0)
            return (quantity == rqDrop || quantity == rqWindDrift) ? InRange(2, 0, q.Min, q.Max) : NoValue;
        // A failed step's mark is no deflection, whatever angle it would give.
        if (quantity == rqPath && v > PathMark) return NoValue;
        v = v * cols.deflectionFactor / (c * cols.columnFeet * MOAInchesPerFoot) * d.SightUnitFactor;
    }
    const int decimals = quantity == rqEnergy && v < 100 ? 1 : q.Decimals;
    return InRange(decimals, v, q.Min, q.Max);
}

std::string ExamineUnitText(int quantity) {
    switch (quantity) {
    case rqEnergy:
        return LblEnergy.str();
    case rqMomentum:
        return LblMomentum.str();
    case rqTOF:
        return "seconds";
    case rqVelocity:
        return LblVelocity.str();
    case rqZeroAdj:
        return SightUnitSymbol.str();
    default: {
        const bool* flag = ReportAngleFlag(quantity);
        return flag && *flag ? SightUnitSymbol.str() : LblCmOrInches.str();
    }
    }
}

std::string ExamineCaptionText(int quantity) {
    // T.O.F. carries its unit in the caption text itself.
    if (quantity == rqTOF) return "T.O.F:  seconds";
    return ExamineQuantityOf(quantity).Caption + ExamineUnitText(quantity);
}
