#include "TraceComputation.h"

#include "DerivedColumns.h"
#include "DriftAndStability.h"
#include "EngineUnits.h"
#include "FieldLimits.h"
#include "GenRtn.h"
#include "Host.h"
#include "InverseSolvers.h"
#include "RangeSteps.h"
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
    return slot >= 0 && slot < static_cast<int>(TraceNeedsRecalc.size()) ? &TraceNeedsRecalc[slot] : nullptr;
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
        {tf::MuzzleVel, &TraceMuzzleVel}, {tf::BulletWgt, &TraceBulletWgt}, {tf::Altitude, &TraceAltitude},
        {tf::Temperature, &TraceTemperature}, {tf::Pressure, &TracePressure}, {tf::Humidity, &TraceHumidity},
        {tf::WindSpeed, &TraceWindSpeed}, {tf::RangeSlope, &TraceSlope}, {tf::SightAdj, &TraceSightAdj},
        {tf::ZeroRange, &TraceZeroRange}, {tf::ZeroOffset, &TraceZeroOffset}, {tf::VitalZone, &TraceVitalZone},
        {tf::SightHeight, &TraceSightHeight},
    };
    for (const auto& n : numbers) (*n.numbers)[slot] = TextToFloat(rec[n.field], 0);
    SnapWindClock[slot] = rec[tf::WindClock].view();
    SnapDragTableName[slot] = rec[tf::DragTableName].view();
}

} // namespace

void LoadBandCoefficients(int slot, const TTraceInputRec& rec) {
    MultiBCTable[slot][0] = 0.0f;
    for (const auto& b : BandFields) MultiBCTable[slot][b.index] = TextToFloat(rec[b.field], 0);
}

namespace {

void RecordSettings(int slot, TFindMode mode) {
    SnapRangeScale[slot] = RangeScale;
    SnapAccurateCalc[slot] = AccurateCalc ? 1 : 0;
    SnapRangeInMeters[slot] = RangeInMeters;
    SnapFindMode[slot] = mode;
}

void CopySpinWorkingValues(int from, int to) {
    for (auto* a : {&SpinTwistValue, &SpinLengthValue, &SpinDiameterValue, &ShootAzimuthValue, &LatitudeValue})
        (*a)[to] = (*a)[from];
    for (auto* a : {&SnapSpinDriftOn, &SnapTwistRight, &SnapCoriolisOn}) (*a)[to] = (*a)[from];
}

// The kind of change CheckTraceChanges finds, after the forced flag and the settings.
int InputChangeKind(int t) {
    const TTraceInputRec& rec = TraceInputs[t];
    if (TraceFindModes[t] != SnapFindMode[t]) return tcInputs;
    for (const auto& b : BandFields)
        if (Differs(rec[b.field], MultiBCTable[t][b.index])) return tcInputs;
    const auto& spin = SpinDriftInputs[t];
    if (Differs(rec[tf::MuzzleVel], TraceMuzzleVel[t]) || Differs(rec[tf::Altitude], TraceAltitude[t]) ||
        Differs(rec[tf::Temperature], TraceTemperature[t]) || Differs(rec[tf::Pressure], TracePressure[t]) ||
        Differs(rec[tf::Humidity], TraceHumidity[t]) || Differs(rec[tf::WindSpeed], TraceWindSpeed[t]) ||
        !SameTextNoCase(rec[tf::WindClock].view(), SnapWindClock[t].view()) ||
        Differs(rec[tf::RangeSlope], TraceSlope[t]) ||
        !SameTextNoCase(rec[tf::DragTableName].view(), SnapDragTableName[t].view()))
        return tcInputs;
    const bool pointBlank = TraceFindModes[t] == fmPointBlank;
    auto spinDiffers = [&](int i, float value) { return std::fabs(TextToFloat(spin[i], 0) - value) > ChangeTolerance; };
    if (spinDiffers(1, SpinTwistValue[t]) || spinDiffers(2, SpinLengthValue[t]) ||
        spinDiffers(3, SpinDiameterValue[t]) || SpinDriftOn[t] != SnapSpinDriftOn[t] ||
        TwistRight[t] != SnapTwistRight[t] || spinDiffers(4, ShootAzimuthValue[t]) ||
        Differs(rec[tf::SightAdj], TraceSightAdj[t]) || Differs(rec[tf::ZeroRange], TraceZeroRange[t]) ||
        Differs(rec[tf::ZeroOffset], TraceZeroOffset[t]) ||
        (pointBlank && Differs(rec[tf::VitalZone], TraceVitalZone[t])) ||
        Differs(rec[tf::SightHeight], TraceSightHeight[t]) || spinDiffers(5, LatitudeValue[t]) ||
        CoriolisOn[t] != SnapCoriolisOn[t])
        return tcInputs;
    // With spin drift on the weight enters the drift and the jump, so it is a full change.
    if (Differs(rec[tf::BulletWgt], TraceBulletWgt[t])) return SnapSpinDriftOn[t] ? tcInputs : tcWeightOnly;
    return tcNone;
}

// Writes a solved value into its field with the field's format and reads it back, so that
// the window, the stored trace and the next change check all see the same value.
double WriteSolvedField(int field, double value) {
    TraceInputs[CurrentTrace][field] = FormatTraceField(value, field + 1);
    return TextToFloat(TraceInputs[CurrentTrace][field], 0);
}

// The solved sight adjustment into field 4; the engine goes on with the rounded value
// unless the text shows too few decimals for it (and `always` is not set).
void WriteSolvedSightAdj(bool always) {
    const int t = CurrentTrace;
    TraceInputs[t][tf::SightAdj] = FormatAdaptive(static_cast<float>(TraceSightAdj[t]));
    if (always || !FormatAdaptiveCoarse) TraceSightAdj[t] = TextToFloat(TraceInputs[t][tf::SightAdj], 0);
}

int TrajectoryFailureCode(int code) {
    if (code == ecVelocityBelowTable) return ceVelocityBelowTable;
    if (code == ecStepBudgetExhausted) return ceStepBudget;
    return ceDragTable;
}

bool IsDragTableFailure(int code) { return code >= 1 && code <= 299; }

// Kind 10 and the code of a failed trajectory when ErrorCode is set; true then.
bool TrajectoryFailed() {
    if (ErrorCode == 0) return false;
    TraceChangeKind = tcFailed;
    CalcErrorCode = TrajectoryFailureCode(ErrorCode);
    return true;
}

// Kind 10 and code 11 or 5 when the sight-adjustment search failed; true then.
bool SightAdjFailed() {
    if (ErrorCode == 0) return false;
    TraceChangeKind = tcFailed;
    CalcErrorCode = ErrorCode == ecSightAdjTooLarge ? ceSightAdjTooLarge : ceSightAdjFailed;
    return true;
}

bool FullComputation() { return TraceChangeKind >= tcSettings && TraceChangeKind <= 3; }

void TrajectoryAndDrift() {
    if (TraceChangeKind != tcSettings && TraceChangeKind != tcInputs) return;
    SolveTrajectory();
    if (!TrajectoryFailed()) CalcDrift();
}

void ComputeSightAdjMode() {
    TrajectoryAndDrift();
    if (!FullComputation()) return;
    FindSightAdj();
    if (SightAdjFailed()) return;
    WriteSolvedSightAdj(false);
    FindZeroedRange();
    CalcZeroAdj();
    CalcCDFC();
}

void ComputeZeroedRangeMode() {
    TrajectoryAndDrift();
    if (!FullComputation()) return;
    CalcPathFromSightAdj();
    FindZeroedRange();
    if (FarZeroRange >= 10.0) TraceZeroRange[CurrentTrace] = WriteSolvedField(tf::ZeroRange, FarZeroRange);
    else CalcErrorCode = ceNoZeroCrossing;
    CalcZeroAdj();
    CalcCDFC();
}

void ComputeMuzzleVelMode() {
    if (!FullComputation()) return;
    const int t = CurrentTrace;
    FindMuzzleVelocity();
    if (!(FoundMuzzleVel > 0.0)) {
        TraceChangeKind = tcFailed;
        CalcErrorCode = IsDragTableFailure(ErrorCode) ? ceDragTable : ceNoMuzzleVel;
        return;
    }
    TraceMuzzleVel[t] = WriteSolvedField(tf::MuzzleVel, FoundMuzzleVel);
    SolveTrajectory();
    if (TrajectoryFailed()) return;
    CalcDrift();
    FindSightAdj();
    if (SightAdjFailed()) return;
    WriteSolvedSightAdj(true);
    FindZeroedRange();
    CalcZeroAdj();
    CalcCDFC();
}

void ComputePointBlankMode() {
    if (!FullComputation()) return;
    const int t = CurrentTrace;
    FindMaxPointBlank();
    TraceMPBR[t] = 0.0;
    if (!(MPBRRange > 0.0)) {
        // Does the trajectory itself fail? No sight adjustment was found, so it is flown with
        // the bore on the line of sight: the outcome depends on this trace alone.
        SolveTrajectoryAt(0.0);
        TraceChangeKind = tcFailed;
        CalcErrorCode = ErrorCode != 0 ? TrajectoryFailureCode(ErrorCode) : ceNoPointBlank;
        return;
    }
    SolveTrajectory();
    if (TrajectoryFailed()) return;
    TraceMPBR[t] = MPBRRange;
    TraceSightAdj[t] = MPBRSightAdj;
    CalcPathFromSightAdj();
    WriteSolvedSightAdj(true);
    TraceZeroRange[t] = WriteSolvedField(tf::ZeroRange, MPBRZeroRange);
    TraceZeroOffset[t] = 0.0;
    FindZeroedRange();
    CalcDrift();
    CalcZeroAdj();
    CalcCDFC();
}

void WriteFailureRows(int t) {
    auto fill = [t](TTraceResultArray& rows, double value) {
        std::fill_n(rows[t].begin(), FailedRowCount, value);
    };
    fill(ResultPath, FailedPathValue);
    fill(ResultDrift, FailedPathValue);
    fill(ResultZeroAdj, FailedZeroAdjValue);
    fill(ResultCDFC, FailedValue);
    fill(ResultEnergy, FailedValue);
    fill(ResultMomentum, FailedValue);
}

// The busy period of one computation, ended on every way out.
class TBusyPeriod {
public:
    TBusyPeriod() { Host().BeginBusy(std::string()); }
    ~TBusyPeriod() { Host().EndBusy(0); }
    TBusyPeriod(const TBusyPeriod&) = delete;
    TBusyPeriod& operator=(const TBusyPeriod&) = delete;
};

} // namespace

void CalcCurrentTrace() {
    ComputeTrace();
    if (!ForceFirstCalc) return;
    ForceFirstCalc = false;
    if (int* flag = NeedsRecalcEntry(CurrentTrace)) *flag = 1;
    ComputeTrace();
}

void ComputeTrace() {
    const TBusyPeriod busy;
    if (!InputsPreloaded) {
        CheckTraceChanges();
        LoadTraceInputs();
        SetRangeStep();
    }
    CalcErrorCode = 0;
    // A full computation starts the integrated rows from the integrator's failure value,
    // so that a failure no trajectory of this trace reached (the velocity search runs in
    // the scratch slot) never shows the rows of the trace computed before.
    if (TraceChangeKind >= tcSettings && TraceChangeKind < tcWeightOnly)
        for (TTraceResultArray* rows : {&ResultVelocity, &ResultTOF, &ResultDrop})
            std::fill_n((*rows)[CurrentTrace].begin(), FailedRowCount, FailedValue);
    switch (SnapFindMode[CurrentTrace]) {
    case fmSightAdj: ComputeSightAdjMode(); break;
    case fmZeroedRange: ComputeZeroedRangeMode(); break;
    case fmMuzzleVel: ComputeMuzzleVelMode(); break;
    case fmPointBlank: ComputePointBlankMode(); break;
    default: break;
    }
    if (TraceChangeKind >= tcSettings && TraceChangeKind <= tcWeightOnly) {
        CalcEnergy();
        CalcMomentum();
    } else if (TraceChangeKind == tcFailed) {
        WriteFailureRows(CurrentTrace);
    }
}

void CheckTraceChanges() {
    const int t = CurrentTrace;
    TraceChangeKind = tcNone;
    if (int* flag = NeedsRecalcEntry(t); flag && *flag > 0) {
        TraceChangeKind = *flag;
        *flag = 0;
        return;
    }
    if (SnapRangeScale[t] != RangeScale || SnapAccurateCalc[t] != (AccurateCalc ? 1 : 0) ||
        SnapRangeInMeters[t] != RangeInMeters) {
        TraceChangeKind = tcSettings;
        return;
    }
    TraceChangeKind = InputChangeKind(t);
}

void LoadTraceInputs() {
    const int t = CurrentTrace;
    RecordSettings(t, TraceFindModes[t]);
    ParseTraceNumbers(t, TraceInputs[t]);
    SpinTwistValue[t] = TextToFloat(SpinDriftInputs[t][1], 0);
    SpinLengthValue[t] = TextToFloat(SpinDriftInputs[t][2], 0);
    SpinDiameterValue[t] = TextToFloat(SpinDriftInputs[t][3], 0);
    ShootAzimuthValue[t] = TextToFloat(SpinDriftInputs[t][4], 0);
    LatitudeValue[t] = TextToFloat(SpinDriftInputs[t][5], 0);
    SnapTwistRight[t] = TwistRight[t];
    SnapSpinDriftOn[t] = SpinDriftOn[t];
    SnapCoriolisOn[t] = CoriolisOn[t];
}

void CalcGraphScratchTrace(int trace) {
    TraceChangeKind = tcSettings;
    CurrentTrace = ScratchGraphSlot;
    RecordSettings(ScratchGraphSlot, TraceFindModes[trace]);
    ParseTraceNumbers(ScratchGraphSlot, TraceInputs[trace]);
    for (int field = 1; field <= 40; ++field) TraceInputs[ScratchGraphSlot][field] = TraceInputs[trace][field];
    CopySpinWorkingValues(trace, ScratchGraphSlot);
    struct TPreloaded {
        TPreloaded() { InputsPreloaded = true; }
        ~TPreloaded() { InputsPreloaded = false; }
    } preloaded;
    CalcCurrentTrace();
}
