// Builds the results record the views draw from, once per recalculation, as a value.
#include "ResultData.h"

#include "Constants.h"
#include "EngineUnits.h"
#include "RangeSteps.h"
#include "ViewState.h"


TResultData ResultData;

TPerSlot<TSlotResultRows> NoResultRows() {
    TSlotResultRows zeros;
    zeros.fill(ZeroResultRow());
    TPerSlot<TSlotResultRows> rows;
    rows.fill(zeros);
    return rows;
}

double TResultData::Shown(int quantity, int slot, int step) const {
    double v = Value(quantity, slot, step);
    if (quantity == rqZeroAdj) return (v - SightAdj[static_cast<std::size_t>(slot)]) * SightUnitFactor;
    if (quantity == rqDrop) v = -v;
    return ShownAsAngle(quantity) ? DeflectionAngle(v, step * StepFeet, LengthToInches, SightUnitFactor) : v;
}

void SetResultDisplay(TResultData& data) { SetResultDisplay(data, SharedState.TraceFindModes); }

void SetResultDisplay(TResultData& data, const TTraceFindModes& modes) {
    data.Metric = SharedState.MetricUnits;
    data.MetricRange = SharedState.MetricUnits || SharedState.RangeInMeters;
    data.RangeLabel = data.MetricRange ? "Meters" : "Yards";
    data.ChosenScaleMax = RangeScaleMaxOf(SharedState.RangeScale);
    data.SightUnitSymbol = SharedState.SightUnitSymbol;
    for (int q = 0; q < ResultQuantityCount; ++q) {
        const bool* flag = AngleFlagOf(q);
        const auto i = static_cast<std::size_t>(q);
        data.Angle[i] = flag && *flag;
        // A deflection's unit follows its angle flag as the record holds it.
        data.UnitLabels[i] = ReportUnitText(q, data.Metric, data.Angle[i], data.SightUnitSymbol.str());
    }
    data.Labels = UnitLabelsOf(data.Metric);
    data.SightUnitFactor = SharedState.SightUnitFactor;
    data.SightUnitInvFactor = SharedState.SightUnitInvFactor;
    data.DecimalSep = SharedState.DecimalSep;
    data.SightUnitLimit = SharedState.SightUnitLimit;
    data.LengthToInches = LengthToInchesOf(SharedState.MetricUnits);
    for (std::size_t t = 1; t <= 3; ++t) {
        data.TraceOpen[t] = SharedState.TraceActive[t];
        data.Legends[t] = SharedState.TraceLegends[t];
        data.FindModes[t] = modes[t];
        data.Inputs[t] = SharedState.TraceInputs[t];
        data.SpinDriftOn[t] = SharedState.SpinDriftOn[t];
        data.TwistRight[t] = SharedState.TwistRight[t];
        data.CoriolisOn[t] = SharedState.CoriolisOn[t];
        data.SpinDriftInputs[t] = SharedState.SpinDriftInputs[t];
    }
}

void TakeResultRows(TResultData& data) {
    const auto columns = QuantityColumns();
    for (std::size_t slot = 1; slot <= 3; ++slot)
        for (std::size_t q = 0; q < columns.size(); ++q) data.Rows[slot][q] = columns[q]->Share(slot);
}

namespace {

void FillResultData(const TTraceFindModes& modes) {
    TakeResultRows(ResultData);
    ResultData.Scale = SharedState.RangeScale;
    ResultData.ScaleMax = RangeScaleMaxOf(SharedState.RangeScale);
    ResultData.RowCount = RangeRowCount();
    ResultData.StepUnits = RangeStepUnits();
    ResultData.StepFeet = RangeUnitsToFeet(ResultData.StepUnits);
    for (std::size_t slot = 0; slot < ResultData.SightAdj.size(); ++slot)
        ResultData.SightAdj[slot] = TraceNumberState.TraceSightAdj[slot];
    SetResultDisplay(ResultData, modes);
}

} // namespace

void BuildResultData(bool newResults) { BuildResultData(newResults, SharedState.TraceFindModes); }

void BuildResultData(bool newResults, const TTraceFindModes& modes) {
    FillResultData(modes);
    if (newResults) ++ResultData.Generation;
}

bool ShownResultsDiffer(const TResultData& drawn, const TResultData& now, std::initializer_list<int> angleQuantities) {
    if (drawn.Generation != now.Generation) return true;
    for (int q : angleQuantities)
        if (drawn.ShownAsAngle(q) != now.ShownAsAngle(q)) return true;
    return false;
}

TResultData CurrentResultData() {
    // Until a recalculation built it the record follows the results and settings in force.
    if (ResultData.Generation == 0) FillResultData(SharedState.TraceFindModes);
    TResultData data = ResultData;
    SetResultDisplay(data);
    return data;
}
