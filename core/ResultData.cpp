#include "ResultData.h"

#include "Constants.h"
#include "EngineUnits.h"
#include "RangeSteps.h"
#include "ViewState.h"

TResultData ResultData;

double TResultData::Shown(int quantity, int slot, int step) const {
    double v = Value(quantity, slot, step);
    if (quantity == rqZeroAdj) return (v - SightAdj[static_cast<std::size_t>(slot)]) * SightUnitFactor;
    if (quantity == rqDrop) v = -v;
    return ShownAsAngle(quantity) ? DeflectionAngle(v, step * StepFeet, LengthToInches, SightUnitFactor) : v;
}

void SetResultDisplay(TResultData& data) {
    data.RangeInMeters = RangeInMeters;
    data.RangeLabel = RangeInMeters ? "Meters" : "Yards";
    data.UnitLabels = ReportUnitLabels;
    for (int q = 0; q < ResultQuantityCount; ++q) {
        const bool* flag = AngleFlagOf(q);
        const auto i = static_cast<std::size_t>(q);
        data.Angle[i] = flag && *flag;
        // A deflection's unit follows its angle flag as the record holds it.
        if (flag) data.UnitLabels[i] = *flag ? SightUnitSymbol.view() : LblCmOrInches.view();
    }
    data.SightUnitFactor = SightUnitFactor;
    data.SightUnitLimit = SightUnitLimit;
    data.LengthToInches = LengthToInchesOf(MetricUnits);
}

namespace {

void FillResultData() {
    ResultData.RangeScale = RangeScale;
    ResultData.StepUnits = RangeStepUnits();
    ResultData.StepFeet = RangeUnitsToFeet(ResultData.StepUnits);
    for (std::size_t slot = 0; slot < ResultData.SightAdj.size(); ++slot) ResultData.SightAdj[slot] = TraceSightAdj[slot];
    SetResultDisplay(ResultData);
}

} // namespace

void BuildResultData(bool newResults) {
    FillResultData();
    if (newResults) ++ResultData.Generation;
}

bool ShownResultsDiffer(const TResultData& drawn, const TResultData& now, std::initializer_list<int> angleQuantities) {
    if (drawn.Generation != now.Generation) return true;
    for (int q : angleQuantities)
        if (drawn.ShownAsAngle(q) != now.ShownAsAngle(q)) return true;
    return false;
}

TResultData CurrentResultData() {
    // Before the first recalculation the record follows the settings in force.
    if (ResultData.RangeScale == 0) FillResultData();
    TResultData data = ResultData;
    SetResultDisplay(data);
    return data;
}
