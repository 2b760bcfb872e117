#include "ResultData.h"

#include "Constants.h"
#include "EngineUnits.h"
#include "RangeSteps.h"
#include "ViewState.h"

TResultData ResultData;

bool* ReportAngleFlag(int quantity) {
    switch (quantity) {
    case rqCDFC: return &MOACDFC;
    case rqDrop: return &MOADrop;
    case rqPath: return &MOAPath;
    case rqWindDrift: return &MOAWindDrift;
    default: return nullptr;
    }
}

void SetResultDisplay(TResultData& data) {
    data.RangeInMeters = RangeInMeters;
    data.RangeLabel = RangeInMeters ? "Meters" : "Yards";
    data.UnitLabels = ReportUnitLabels;
    for (int q = 0; q < ResultQuantityCount; ++q) {
        const bool* flag = ReportAngleFlag(q);
        data.Angle[static_cast<std::size_t>(q)] = flag && *flag;
    }
    data.SightUnitFactor = SightUnitFactor;
    data.SightUnitLimit = SightUnitLimit;
    data.LengthToInches = (RangeInMeters && MetricUnits) ? static_cast<double>(InchPerCm) : 1.0;
}

void BuildResultData() {
    ResultData.RangeScale = RangeScale;
    ResultData.StepUnits = RangeStepUnits();
    ResultData.StepFeet = RangeUnitsToFeet(ResultData.StepUnits);
    for (std::size_t slot = 0; slot < ResultData.SightAdj.size(); ++slot) ResultData.SightAdj[slot] = TraceSightAdj[slot];
    SetResultDisplay(ResultData);
}

TResultData CurrentResultData() {
    // Before the first recalculation the record follows the settings in force.
    if (ResultData.RangeScale == 0) BuildResultData();
    TResultData data = ResultData;
    SetResultDisplay(data);
    return data;
}
