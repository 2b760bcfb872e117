#include "ReportTable.h"

#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/ViewState.h"

const std::array<ShortString<10>, ResultQuantityCount> ReportHeadingNames = {
    "CDFC", "Drop", "Energy", "Mntum", "Path", "TOF", "Velocity", "Drift", "Zero Adj"};

int ReportStart = 0;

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

bool* ReportAngleFlag(int quantity) {
    switch (quantity) {
    case rqCDFC: return &MOACDFC;
    case rqDrop: return &MOADrop;
    case rqPath: return &MOAPath;
    case rqWindDrift: return &MOAWindDrift;
    default: return nullptr;
    }
}

void SetReportAngleLabel(int quantity) {
    if (const bool* flag = ReportAngleFlag(quantity))
        ReportUnitLabels[static_cast<std::size_t>(quantity)] = *flag ? SightUnitSymbol.view() : LblCmOrInches.view();
}

void SetReportAngleLabels() {
    for (int q : {rqCDFC, rqDrop, rqPath, rqWindDrift}) SetReportAngleLabel(q);
}

TReportRows ReportRowWindow(int scale, int lastColumn, int increment, int maxIncrements, int start) {
    TReportRows rows;
    const int scaleMax = RangeScaleMax[static_cast<std::size_t>(scale)];
    rows.increment = (increment < 1 || increment > lastColumn) ? lastColumn : increment;
    rows.rowStep = RangeStepTable[static_cast<std::size_t>(scale)][static_cast<std::size_t>(rows.increment)];
    if (rows.rowStep <= 0) return rows; // a scale without increments has no rows to show
    rows.incrementCount = scaleMax / rows.rowStep;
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
    if (scale == 1) rows.stepsPerRow = 2 * scaleMax / rows.incrementCount;
    else if (scale <= 8) rows.stepsPerRow = scaleMax / rows.incrementCount;
    else rows.stepsPerRow = scaleMax / rows.incrementCount / 5;
    return rows;
}

namespace {

const TTraceResultArray& SourceArray(int quantity) {
    switch (quantity) {
    case rqCDFC: return ResultCDFC;
    case rqDrop: return ResultDrop;
    case rqEnergy: return ResultEnergy;
    case rqMomentum: return ResultMomentum;
    case rqPath: return ResultPath;
    case rqTOF: return ResultTOF;
    case rqVelocity: return ResultVelocity;
    case rqWindDrift: return ResultDrift;
    default: return ResultZeroAdj;
    }
}

// A deflection at a step as an angle in the sight-adjust unit.
double Angle(const TReportCellContext& c, double value, int step) {
    return c.sightUnitFactor * c.lengthToInches * value / (step * c.stepFeet * MOAInchesPerFoot);
}

std::string InRange(int width, int decimals, double value, double minValue, double maxValue) {
    return FormatInRange(static_cast<float>(value), width, decimals, static_cast<float>(minValue),
                         static_cast<float>(maxValue));
}

const std::string NoValue = "----";
constexpr double Big = 999999;
constexpr double PathMark = 999990; // above it a path is the engine's mark of a failed step

} // namespace

std::string ReportCellText(const TReportCellContext& c, int trace, int quantity, int width, int step) {
    if (trace < 0 || trace > 4 || step < 0 || step >= ResultStepCount) return NoValue;
    const double v = SourceArray(quantity)[static_cast<std::size_t>(trace)][static_cast<std::size_t>(step)];
    switch (quantity) {
    case rqCDFC:
        if (!c.moaCDFC) return InRange(width, 2, v, 0, Big);
        return step == 0 ? NoValue : InRange(width, 2, Angle(c, v, step), 0, Big);
    case rqDrop:
        return InRange(width, 2, (c.moaDrop && step >= 1) ? Angle(c, -v, step) : -v, -Big, 0);
    case rqEnergy: return InRange(width, v >= 100 ? 0 : 1, v, 0, Big);
    case rqMomentum: return InRange(width, 1, v, 0, Big);
    case rqPath:
        if (!c.moaPath) return InRange(width, 2, v, -Big, PathMark);
        // A failed step's mark is no deflection, whatever angle it would give.
        return (step == 0 || v > PathMark) ? NoValue : InRange(width, 2, Angle(c, v, step), -Big, Big);
    case rqTOF: return InRange(width, 5, v, 0, Big);
    case rqVelocity: return InRange(width, 0, v, 0, Big);
    case rqWindDrift:
        if (v >= Big) return NoValue;
        return InRange(width, 2, (c.moaWindDrift && step >= 1) ? Angle(c, v, step) : v, -Big, 999998);
    case rqZeroAdj:
        if (step == 0) return NoValue;
        return InRange(width, 2, (v - c.sightAdj) * c.sightUnitFactor, -c.sightUnitLimit, c.sightUnitLimit);
    default: return NoValue;
    }
}
