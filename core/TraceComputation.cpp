// The engine's entry: parses a trace, solves its Find mode and fills its result rows.
#include "TraceComputation.h"

#include "DerivedColumns.h"
#include "DriftAndStability.h"
#include "EngineUnits.h"
#include "FieldLimits.h"
#include "GenRtn.h"
#include "Host.h"
#include "InverseSolvers.h"
#include "RangeSteps.h"
#include "ResultQuantities.h"
#include "SightSolutions.h"
#include "TextCompare.h"
#include "Trajectory.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr int ScratchGraphSlot = 4;
constexpr int FailedRowCount = ResultStepCount - 1; // elements 0..2501; 2502 is left alone
constexpr float ChangeTolerance = 0.0001f;

// The forced-change flag of a slot; the classic graph's scratch slot has none.
int* NeedsRecalcEntry(int slot) {
    return slot >= 0 && slot < static_cast<int>(SharedState.TraceNeedsRecalc.size())
               ? &SharedState.TraceNeedsRecalc[slot]
               : nullptr;
}

bool Differs(const TraceText& text, double stored) {
    return std::fabs(TextToFloat(text, 0) - stored) > ChangeTolerance;
}

// Coefficient fields and the MultiBCTable index each one fills, in the order they are compared.
struct TBandField {
    int field, index;
};
constexpr TBandField BandFields[] = {
    {tf::BC, 9},       {tf::BandVel1, 4}, {tf::BandBC5, 5}, {tf::BandVel4, 1}, {tf::BandBC4, 6},
    {tf::BandVel3, 2}, {tf::BandBC3, 7},  {tf::BandVel2, 3}, {tf::BandBC2, 8},
};

struct TNumberField {
    int field;
    TTraceNumbers* numbers;
};

// The numbers of a slot's record, from coefficients to sight height, with the wind-clock
// and drag-table snapshots.
void ParseTraceNumbers(int slot, const TTraceInputRec& rec) {
    LoadBandCoefficients(slot, rec);
    const TNumberField numbers[] = {
        {tf::MuzzleVel, &TraceNumberState.TraceMuzzleVel},
        {tf::BulletWgt, &TraceNumberState.TraceBulletWgt},
        {tf::Altitude, &TraceNumberState.TraceAltitude},
        {tf::Temperature, &TraceNumberState.TraceTemperature},
        {tf::Pressure, &TraceNumberState.TracePressure},
        {tf::Humidity, &TraceNumberState.TraceHumidity},
        {tf::WindSpeed, &TraceNumberState.TraceWindSpeed},
        {tf::RangeSlope, &TraceNumberState.TraceSlope},
        {tf::SightAdj, &TraceNumberState.TraceSightAdj},
        {tf::ZeroRange, &TraceNumberState.TraceZeroRange},
        {tf::ZeroOffset, &TraceNumberState.TraceZeroOffset},
        {tf::VitalZone, &TraceNumberState.TraceVitalZone},
        {tf::SightHeight, &TraceNumberState.TraceSightHeight},
    };
    for (const auto& n : numbers) (*n.numbers)[slot] = TextToFloat(rec[n.field], 0);
    EngineState.SnapWindClock[slot] = rec[tf::WindClock].view();
    EngineState.SnapDragTableName[slot] = rec[tf::DragTableName].view();
}

} // namespace

void LoadBandCoefficients(int slot, const TTraceInputRec& rec) {
    EngineState.MultiBCTable[slot][0] = 0.0f;
    for (const auto& b : BandFields)
        EngineState.MultiBCTable[slot][b.index] = TextToFloat(rec[b.field], 0);
}

namespace {

void RecordSettings(int slot, TFindMode mode) {
    EngineState.SnapRangeScale[slot] = SharedState.RangeScale;
    EngineState.SnapAccurateCalc[slot] = EngineState.AccurateCalc ? 1 : 0;
    EngineState.SnapRangeInMeters[slot] = SharedState.RangeInMeters;
    EngineState.SnapFindMode[slot] = mode;
}

void CopySpinWorkingValues(int from, int to) {
    for (auto* a : {&EngineState.SpinTwistValue, &EngineState.SpinLengthValue, &EngineState.SpinDiameterValue,
                    &EngineState.ShootAzimuthValue, &EngineState.LatitudeValue})
        (*a)[to] = (*a)[from];
    for (auto* a : {&EngineState.SnapSpinDriftOn, &EngineState.SnapTwistRight, &EngineState.SnapCoriolisOn})
        (*a)[to] = (*a)[from];
}

// The kind of change CheckTraceChanges finds, after the forced flag and the settings.
int InputChangeKind(int t, TFindMode mode) {
    const TTraceInputRec& rec = SharedState.TraceInputs[t];
    if (mode != EngineState.SnapFindMode[t]) return tcInputs;
    for (const auto& b : BandFields)
        if (Differs(rec[b.field], EngineState.MultiBCTable[t][b.index])) return tcInputs;
    const auto& spin = SharedState.SpinDriftInputs[t];
    if (Differs(rec[tf::MuzzleVel], TraceNumberState.TraceMuzzleVel[t]) ||
        Differs(rec[tf::Altitude], TraceNumberState.TraceAltitude[t]) ||
        Differs(rec[tf::Temperature], TraceNumberState.TraceTemperature[t]) ||
        Differs(rec[tf::Pressure], TraceNumberState.TracePressure[t]) ||
        Differs(rec[tf::Humidity], TraceNumberState.TraceHumidity[t]) ||
        Differs(rec[tf::WindSpeed], TraceNumberState.TraceWindSpeed[t]) ||
        !SameTextNoCase(rec[tf::WindClock].view(), EngineState.SnapWindClock[t].view()) ||
        Differs(rec[tf::RangeSlope], TraceNumberState.TraceSlope[t]) ||
        !SameTextNoCase(rec[tf::DragTableName].view(), EngineState.SnapDragTableName[t].view()))
        return tcInputs;
    const bool pointBlank = mode == fmPointBlank;
    auto spinDiffers = [&](int i, float value) { return std::fabs(TextToFloat(spin[i], 0) - value) > ChangeTolerance; };
    if (spinDiffers(1, EngineState.SpinTwistValue[t]) || spinDiffers(2, EngineState.SpinLengthValue[t]) ||
        spinDiffers(3, EngineState.SpinDiameterValue[t]) ||
        SharedState.SpinDriftOn[t] != EngineState.SnapSpinDriftOn[t] ||
        SharedState.TwistRight[t] != EngineState.SnapTwistRight[t] ||
        spinDiffers(4, EngineState.ShootAzimuthValue[t]) ||
        Differs(rec[tf::SightAdj], TraceNumberState.TraceSightAdj[t]) ||
        Differs(rec[tf::ZeroRange], TraceNumberState.TraceZeroRange[t]) ||
        Differs(rec[tf::ZeroOffset], TraceNumberState.TraceZeroOffset[t]) ||
        (pointBlank && Differs(rec[tf::VitalZone], TraceNumberState.TraceVitalZone[t])) ||
        Differs(rec[tf::SightHeight], TraceNumberState.TraceSightHeight[t]) ||
        spinDiffers(5, EngineState.LatitudeValue[t]) ||
        SharedState.CoriolisOn[t] != EngineState.SnapCoriolisOn[t])
        return tcInputs;
    // With spin drift on the weight enters the drift and the jump, so it is a full change.
    if (Differs(rec[tf::BulletWgt], TraceNumberState.TraceBulletWgt[t]))
        return EngineState.SnapSpinDriftOn[t] ? tcInputs : tcWeightOnly;
    return tcNone;
}

// Writes a solved value into its field with the field's format and reads it back, so that
// the window, the stored trace and the next change check all see the same value.
double WriteSolvedField(int t, int field, double value) {
    SharedState.TraceInputs[t][field] = FormatTraceField(value, field + 1);
    return TextToFloat(SharedState.TraceInputs[t][field], 0);
}

// The solved sight adjustment into field 4; the engine goes on with the rounded value
// unless the text shows too few decimals for it (and `always` is not set).
void WriteSolvedSightAdj(int t, bool always) {
    const TShownNumber shown = ShownAdaptive(static_cast<float>(TraceNumberState.TraceSightAdj[t]));
    SharedState.TraceInputs[t][tf::SightAdj] = shown.Text;
    if (always || shown.Decimals >= 2)
        TraceNumberState.TraceSightAdj[t] = TextToFloat(SharedState.TraceInputs[t][tf::SightAdj], 0);
}

int TrajectoryFailureCode(int code) {
    if (code == ecVelocityBelowTable) return ceVelocityBelowTable;
    if (code == ecStepBudgetExhausted) return ceStepBudget;
    return ceDragTable;
}

bool IsDragTableFailure(int code) { return code >= 1 && code <= 299; }

// Kind 10 and the code of a failed trajectory when `status` failed; true then.
bool TrajectoryFailed(TEngineStatus status) {
    if (status.Ok()) return false;
    EngineState.TraceChangeKind = tcFailed;
    SharedState.CalcErrorCode = TrajectoryFailureCode(status.Code);
    return true;
}

// Kind 10 and code 11 or 5 when the sight-adjustment search failed; true then.
bool SightAdjFailed(TEngineStatus status) {
    if (status.Ok()) return false;
    EngineState.TraceChangeKind = tcFailed;
    SharedState.CalcErrorCode = status.Code == ecSightAdjTooLarge ? ceSightAdjTooLarge : ceSightAdjFailed;
    return true;
}

bool FullComputation() {
    return EngineState.TraceChangeKind >= tcSettings && EngineState.TraceChangeKind <= 3;
}

TEngineStatus TrajectoryAndDrift(int t, const TRangeStep& step) {
    if (EngineState.TraceChangeKind != tcSettings && EngineState.TraceChangeKind != tcInputs) return {};
    const TEngineStatus status = SolveTrajectory(t, step);
    if (!TrajectoryFailed(status)) CalcDrift(t, step);
    return status;
}

// Each mode's computation at the rows' steps returns the status that failed it.
TEngineStatus ComputeSightAdjMode(int t, const TRangeStep& step) {
    const TEngineStatus flown = TrajectoryAndDrift(t, step);
    if (!FullComputation()) return flown;
    if (const TEngineStatus sight = FindSightAdj(t, step); SightAdjFailed(sight)) return sight;
    WriteSolvedSightAdj(t, false);
    FindZeroedRange(t, step);
    CalcZeroAdj(t, step);
    CalcCDFC(t, step);
    return {};
}

TEngineStatus ComputeZeroedRangeMode(int t, const TRangeStep& step) {
    const TEngineStatus flown = TrajectoryAndDrift(t, step);
    if (!FullComputation()) return flown;
    CalcPathFromSightAdj(t, step);
    const double farZero = FindZeroedRange(t, step).FarZeroRange;
    if (farZero >= 10.0)
        TraceNumberState.TraceZeroRange[t] = WriteSolvedField(t, tf::ZeroRange, farZero);
    else
        SharedState.CalcErrorCode = ceNoZeroCrossing;
    CalcZeroAdj(t, step);
    CalcCDFC(t, step);
    return {};
}

TEngineStatus ComputeMuzzleVelMode(int t, const TRangeStep& step) {
    if (!FullComputation()) return {};
    const TEngineResult<double> found = FindMuzzleVelocity(t);
    if (!(found.Value > 0.0)) {
        EngineState.TraceChangeKind = tcFailed;
        SharedState.CalcErrorCode = IsDragTableFailure(found.Status.Code) ? ceDragTable : ceNoMuzzleVel;
        return found.Status;
    }
    TraceNumberState.TraceMuzzleVel[t] = WriteSolvedField(t, tf::MuzzleVel, found.Value);
    if (const TEngineStatus flown = SolveTrajectory(t, step); TrajectoryFailed(flown)) return flown;
    CalcDrift(t, step);
    if (const TEngineStatus sight = FindSightAdj(t, step); SightAdjFailed(sight)) return sight;
    WriteSolvedSightAdj(t, true);
    FindZeroedRange(t, step);
    CalcZeroAdj(t, step);
    CalcCDFC(t, step);
    return {};
}

TEngineStatus ComputePointBlankMode(int t, const TRangeStep& step) {
    if (!FullComputation()) return {};
    // The search's own failure shows in its range: the trajectory below says why.
    const TPointBlank found = FindMaxPointBlank(t).Value;
    EngineState.TraceMPBR[t] = 0.0;
    if (!(found.MPBRRange > 0.0)) {
        // Does the trajectory itself fail? No sight adjustment was found, so it is flown with
        // the bore on the line of sight: the outcome depends on this trace alone.
        const TEngineStatus flown = SolveTrajectoryAt(t, 0.0, step);
        EngineState.TraceChangeKind = tcFailed;
        SharedState.CalcErrorCode = flown.Failed() ? TrajectoryFailureCode(flown.Code) : ceNoPointBlank;
        return flown;
    }
    if (const TEngineStatus flown = SolveTrajectoryAt(t, found.MPBRSightAdj, step); TrajectoryFailed(flown))
        return flown;
    EngineState.TraceMPBR[t] = found.MPBRRange;
    TraceNumberState.TraceSightAdj[t] = found.MPBRSightAdj;
    CalcPathFromSightAdj(t, step);
    WriteSolvedSightAdj(t, true);
    TraceNumberState.TraceZeroRange[t] = WriteSolvedField(t, tf::ZeroRange, found.MPBRZeroRange);
    TraceNumberState.TraceZeroOffset[t] = 0.0;
    FindZeroedRange(t, step);
    CalcDrift(t, step);
    CalcZeroAdj(t, step);
    CalcCDFC(t, step);
    return {};
}

void WriteFailureRows(int t) {
    for (int q = 0; q < ResultQuantityCount; ++q) {
        const TQuantityInfo& info = QuantityInfo(q);
        if (!info.FailedRows) continue;
        std::fill_n(info.Column->Overwrite(static_cast<std::size_t>(t), FailedRowCount).begin(), FailedRowCount,
                    *info.FailedRows);
    }
}

// The busy period of one computation, ended on every way out.
class TBusyPeriod {
public:
    TBusyPeriod() { Host().BeginBusy(std::string()); }
    ~TBusyPeriod() { Host().EndBusy(0); }
    TBusyPeriod(const TBusyPeriod&) = delete;
    TBusyPeriod& operator=(const TBusyPeriod&) = delete;
};

// The central computation of a slot: the change check and the parse in the run's Find
// mode, then the rows at the range scale's steps, which become the traces' range step.
TEngineStatus ComputeFromTexts(int t, TFindMode mode) {
    CheckTraceChanges(t, mode);
    LoadTraceInputs(t, mode);
    SetRangeStep();
    return ComputeTrace(t, TraceRangeStep());
}

} // namespace

TEngineStatus CalcCurrentTrace(int trace, TFindMode mode) {
    const TEngineStatus first = ComputeFromTexts(trace, mode);
    if (!EngineState.ForceFirstCalc) return first;
    EngineState.ForceFirstCalc = false;
    if (int* flag = NeedsRecalcEntry(trace)) *flag = 1;
    return ComputeFromTexts(trace, mode);
}

TEngineStatus ComputeTrace(int t, const TRangeStep& step) {
    const TBusyPeriod busy;
    SharedState.CalcErrorCode = 0;
    // A full computation starts the integrated rows from the integrator's failure value,
    // so that a failure no trajectory of this trace reached (the velocity search runs in
    // the scratch slot) never shows the rows of the trace computed before.
    if (EngineState.TraceChangeKind >= tcSettings && EngineState.TraceChangeKind < tcWeightOnly)
        for (TTraceResultArray* rows :
             {&SharedState.ResultVelocity, &SharedState.ResultTOF, &SharedState.ResultDrop})
            std::fill_n(rows->Overwrite(static_cast<std::size_t>(t), FailedRowCount).begin(), FailedRowCount,
                        FailedValue);
    TEngineStatus status;
    switch (EngineState.SnapFindMode[t]) {
    case fmSightAdj: status = ComputeSightAdjMode(t, step); break;
    case fmZeroedRange: status = ComputeZeroedRangeMode(t, step); break;
    case fmMuzzleVel: status = ComputeMuzzleVelMode(t, step); break;
    case fmPointBlank: status = ComputePointBlankMode(t, step); break;
    default: break;
    }
    if (EngineState.TraceChangeKind >= tcSettings && EngineState.TraceChangeKind <= tcWeightOnly) {
        CalcEnergy(t, step);
        CalcMomentum(t, step);
    } else if (EngineState.TraceChangeKind == tcFailed) {
        WriteFailureRows(t);
    }
    return status;
}

void CheckTraceChanges(int t, TFindMode mode) {
    EngineState.TraceChangeKind = tcNone;
    if (int* flag = NeedsRecalcEntry(t); flag && *flag > 0) {
        EngineState.TraceChangeKind = *flag;
        *flag = 0;
        return;
    }
    if (EngineState.SnapRangeScale[t] != SharedState.RangeScale ||
        EngineState.SnapAccurateCalc[t] != (EngineState.AccurateCalc ? 1 : 0) ||
        EngineState.SnapRangeInMeters[t] != SharedState.RangeInMeters) {
        EngineState.TraceChangeKind = tcSettings;
        return;
    }
    EngineState.TraceChangeKind = InputChangeKind(t, mode);
}

void LoadTraceInputs(int t, TFindMode mode) {
    RecordSettings(t, mode);
    ParseTraceNumbers(t, SharedState.TraceInputs[t]);
    EngineState.SpinTwistValue[t] = TextToFloat(SharedState.SpinDriftInputs[t][1], 0);
    EngineState.SpinLengthValue[t] = TextToFloat(SharedState.SpinDriftInputs[t][2], 0);
    EngineState.SpinDiameterValue[t] = TextToFloat(SharedState.SpinDriftInputs[t][3], 0);
    EngineState.ShootAzimuthValue[t] = TextToFloat(SharedState.SpinDriftInputs[t][4], 0);
    EngineState.LatitudeValue[t] = TextToFloat(SharedState.SpinDriftInputs[t][5], 0);
    EngineState.SnapTwistRight[t] = SharedState.TwistRight[t];
    EngineState.SnapSpinDriftOn[t] = SharedState.SpinDriftOn[t];
    EngineState.SnapCoriolisOn[t] = SharedState.CoriolisOn[t];
}

TEngineStatus CalcGraphScratchTrace(int trace, const TRangeStep& step) {
    EngineState.TraceChangeKind = tcSettings;
    RecordSettings(ScratchGraphSlot, SharedState.TraceFindModes[trace]);
    ParseTraceNumbers(ScratchGraphSlot, SharedState.TraceInputs[trace]);
    for (int field = 1; field <= 40; ++field)
        SharedState.TraceInputs[ScratchGraphSlot][field] = SharedState.TraceInputs[trace][field];
    CopySpinWorkingValues(trace, ScratchGraphSlot);
    const TEngineStatus first = ComputeTrace(ScratchGraphSlot, step);
    if (!EngineState.ForceFirstCalc) return first;
    // The first computation after start-up runs twice here too; the scratch slot has no
    // forced-change flag, so the second run goes on from the kind the first one left.
    EngineState.ForceFirstCalc = false;
    return ComputeTrace(ScratchGraphSlot, step);
}
