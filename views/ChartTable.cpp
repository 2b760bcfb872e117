// The zero chart's table, Qt-free so that its ranges and changes are tested without a window.
#include "ChartTable.h"

#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/RangeSteps.h"
#include "core/SharedState.h"

namespace {

constexpr int ChartMaxSize = 10;
constexpr int CellWidth = 7;

bool StepInRange(int step) {
    return step >= 0 && step < ResultStepCount;
}

} // namespace

TChartWindow ChartWindowOf(int scale, int lastColumn, int increment, int start) {
    TChartWindow w;
    w.intervals = RangeIntervals(scale, lastColumn, increment);
    const int step = w.intervals.rowStep;
    if (step <= 0) return w;
    if (w.intervals.count <= ChartMaxSize) {
        w.start = 1;
        w.size = w.intervals.count;
        return w;
    }
    const int scaleMax = RangeScaleMaxOf(scale);
    const int lastStart = (scaleMax - (ChartMaxSize - 1) * step) / step;
    w.start = (start < 1 || start > lastStart) ? 1 : start;
    w.size = ChartMaxSize;
    return w;
}

std::string ChartCellText(const TResultData& data, int trace, int zeroStep, int newStep) {
    return ChartCell(data, trace, zeroStep, newStep).Text;
}

TShownNumber ChartCell(const TResultData& data, int trace, int zeroStep, int newStep) {
    if (trace < 0 || trace > 4 || !StepInRange(zeroStep) || !StepInRange(newStep)) return {};
    // The current zero's adjustment is held in single precision, as the table is filled.
    const float base = static_cast<float>(data.Value(rqZeroAdj, trace, zeroStep));
    const double change = (data.Value(rqZeroAdj, trace, newStep) - base) * data.SightUnitFactor;
    return ShownInRange(static_cast<float>(change), CellWidth, 1, static_cast<float>(-data.SightUnitLimit),
                        static_cast<float>(data.SightUnitLimit));
}
