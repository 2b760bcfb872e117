// The solvers that find an input from a measurement by flying the trace again in scratch slot 0.
#include "InverseSolvers.h"

#include "Atmosphere.h"
#include "DriftAndStability.h"
#include "EngineUnits.h"
#include "GenRtn.h"
#include "IntConversion.h"
#include "Host.h"
#include "Trajectory.h"
#include "TrialSlot.h"
#include "WorkingDragTable.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TOFSteps = 20;

// The velocity tolerance of the solvers in the display unit.
double VelocityTolerance() { return FpsToVelocityUnit(0.25); }

// Atmosphere, wind and drag table of a slot; the table's status.
TEngineStatus PrepareSolve(int slot) {
    EngineState.Atmosphere = CalcAtmosphere(slot);
    CalcWindComponents(slot);
    return LoadDragTable(slot);
}

// Slot 0 flies one coefficient at every velocity.
void SetTrialCoefficient(double coefficient) {
    EngineState.MultiBCTable[0][4] = 0.0f;
    EngineState.MultiBCTable[0][9] = static_cast<float>(coefficient);
}

// The time of flight over the distance of `step`'s TOFSteps steps; a run that fails
// leaves -1 there.
double TrialTimeOfFlight(double coefficient, double velocityFps, const TRangeStep& step) {
    SetTrialCoefficient(coefficient);
    BuildDragSegments(RoundToInt(velocityFps + 50.0), coefficient);
    static_cast<void>(IntegrateRKGill(0, step));
    return SharedState.ResultTOF[0][TOFSteps];
}

const char* const TOFShouldBe = "For the given velocity and distance the TOF should ";

// The explanations of a coefficient beyond the method's limits: the time of flight the
// limit's coefficient gives over the distance the runs of `step` fly.
void TOFTooShortText(std::string& text, double coefficient, double velocityFps, const TRangeStep& step) {
    const double time = TrialTimeOfFlight(coefficient, velocityFps, step);
    text = std::string(CrLf) + TOFShouldBe + "be about " + FormatFixed(time, 15, 5) + " seconds or more.";
}

void TOFTooLongText(std::string& text, double coefficient, double velocityFps, const TRangeStep& step) {
    const double time = TrialTimeOfFlight(coefficient, velocityFps, step);
    if (time >= 0.0)
        text = std::string(CrLf) + TOFShouldBe + "be about " + FormatFixed(time, 15, 5) + " seconds or less.";
    else
        text = std::string(CrLf) + "For the given velocity and TOF the bullet's velocity drops " +
               "below the minimum before reaching the given distance.";
}

} // namespace

double CalcBCFromVelocities(int slot, double velocity1, double distance, double velocity2, const bool& cancel) {
    if (PrepareSolve(slot).Failed()) return BCSolveNoDragTable;
    const double distanceFt = RangeUnitsToFeet(distance);
    const double v1 = VelocityUnitToFps(velocity1);
    const double v2 = VelocityUnitToFps(velocity2);
    const double w =
        ((v1 + v2) / 2.0 - EngineState.TraceHeadwind[slot]) * EngineState.Atmosphere.SoundSpeedRatio;
    if (!(w >= WorkingDragTable.DragMinVel && w <= WorkingDragTable.DragMaxVel))
        return BCSolveAirSpeedOutOfTable;
    if (!(v1 - v2 >= 2.0)) return BCSolveVelocitiesTooClose;
    // No distance: nothing to measure a coefficient over.
    if (!(distanceFt > 0.0)) return BCSolveOutOfRange;
    // First estimate from the mean deceleration over the distance.
    const double drag = InterpolateDragValue(TruncToInt(w));
    double estimate = w * drag / ((v1 - v2) / (distanceFt / w)) * EngineState.Atmosphere.AirDensityRatio;
    if (!(estimate >= 0.001 && estimate <= 9.999)) return BCSolveOutOfRange;

    // The runs fly one step over the distance; a failed run leaves -1 as its velocity.
    CopyTrialInputs(slot);
    const TRangeStep overDistance{distanceFt, 1};
    TraceNumberState.TraceMuzzleVel[0] = velocity1;
    const double target = velocity2;
    const double tolerance = VelocityTolerance();
    auto& velocity = SharedState.ResultVelocity.Edit(0);
    SetTrialCoefficient(estimate);
    BuildMultiBCSegments(0);
    static_cast<void>(IntegrateFast(0, overDistance));
    if (std::fabs(velocity[1] - target) > tolerance && velocity[1] > 0.0) {
        estimate = estimate * target / velocity[1];
        SetTrialCoefficient(estimate);
        BuildMultiBCSegments(0);
        static_cast<void>(IntegrateFast(0, overDistance));
    }

    velocity[1] = 0.0;
    double low = 0.0, high = 1.9 * estimate, previous = -1.0, trial = estimate;
    while (std::fabs(velocity[1] - target) > tolerance) {
        trial = static_cast<float>((low + high) / 2.0); // held in the Single coefficient table
        if (std::fabs(trial - previous) < 0.0001) break;
        SetTrialCoefficient(trial);
        BuildMultiBCSegments(0);
        static_cast<void>(IntegrateRKGill(0, overDistance));
        if (velocity[1] > target) high = trial;
        else if (velocity[1] < target) low = trial; // a failed run leaves -1 there
        Host().ProcessMessages();
        previous = trial;
        if (cancel) break;
    }
    if (cancel) return SolveCancelledResult;
    return (trial >= 0.001 && trial <= 9.999) ? trial : BCSolveOutOfRange;
}

double CalcBCFromTOF(int sourceTrace, std::string& message, double timeOfFlight, double distanceFt, double velocity) {
    message.clear();
    double bestError = 99999.0, bestCoefficient = 0.0;
    const double velocityFps = VelocityUnitToFps(velocity);
    const TTraceInputRec& source = SharedState.TraceInputs[sourceTrace];
    SharedState.TraceInputs[0][tf::DragTableName] = source[tf::DragTableName];
    WorkingDragTable.LoadedDragTableName = "...";
    if (LoadDragTable(0).Failed()) {
        message = LeftText("Error loading drag table " + source[tf::DragTableName].str(), 45);
        return 0.0;
    }
    CopyTrialInputs(sourceTrace);
    TraceNumberState.TraceAltitude[0] = TextToFloat(source[tf::Altitude], 0);
    TraceNumberState.TraceTemperature[0] = TextToFloat(source[tf::Temperature], 0);
    TraceNumberState.TracePressure[0] = TextToFloat(source[tf::Pressure], 0);
    TraceNumberState.TraceHumidity[0] = TextToFloat(source[tf::Humidity], 0);
    TraceNumberState.TraceSlope[0] = TextToFloat(source[tf::RangeSlope], 0);
    EngineState.SnapWindClock[0] = source[tf::WindClock].view();
    TraceNumberState.TraceWindSpeed[0] = TextToFloat(source[tf::WindSpeed], 0);
    TraceNumberState.TraceBulletWgt[0] = TextToFloat(source[tf::BulletWgt], 0);
    TraceNumberState.TraceMuzzleVel[0] = velocity;
    EngineState.Atmosphere = CalcAtmosphere(0);
    CalcWindComponents(0);
    const TRangeStep overDistance{distanceFt / TOFSteps, TOFSteps + 1};
    auto& tof = SharedState.ResultTOF.Edit(0);
    tof[TOFSteps] = 0.0;

    double low = 0.0009, high = 9.999, previous = -1.0;
    for (int pass = 0; pass < 31 && std::fabs(tof[TOFSteps] - timeOfFlight) > 0.00001; ++pass) {
        const double trial = (low + high) / 2.0;
        if (std::fabs(trial - previous) < 0.00001) break;
        previous = trial;
        const double time = TrialTimeOfFlight(trial, velocityFps, overDistance);
        if (std::fabs(time - timeOfFlight) < bestError) {
            bestError = std::fabs(time - timeOfFlight);
            bestCoefficient = trial;
        }
        if (time < 0.0 || time > timeOfFlight) low = trial; // too slow, or never got there
        else if (time < timeOfFlight) high = trial;
    }
    if (!(tof[TOFSteps] > 0.0)) {
        message = std::string("Distance is too long for this load.") + std::string(CrLf) +
                  "Use a higher MV, a shorter distance, or a lower TOF.";
        return 0.0;
    }
    std::string explanation;
    if (bestCoefficient < 0.01) {
        TOFTooLongText(explanation, 0.01, velocityFps, overDistance);
        message = "BC is below the minimum that can be calculated accurately with this method." + explanation;
        return 0.0;
    }
    if (bestCoefficient > 9.0) {
        TOFTooShortText(explanation, 9.0, velocityFps, overDistance);
        message = "BC is above the maximum that can be calculated accurately with this method." + explanation;
        return 0.0;
    }
    EngineState.MultiBCTable[0][9] = static_cast<float>(bestCoefficient);
    return bestCoefficient;
}

double CalcMVFromVelocity(int slot, double measured, double distance, const bool& cancel) {
    if (PrepareSolve(slot).Failed()) return MVSolveNoDragTable;
    const TRangeStep overDistance{SharedState.MetricUnits ? distance * FeetPerMeter : distance, 1};
    CopyTrialInputs(slot);
    const double target = measured;
    const double tolerance = VelocityTolerance();
    const double highest =
        FpsToVelocityUnit(EngineState.TraceHeadwind[slot] +
                          WorkingDragTable.DragMaxVel / EngineState.Atmosphere.SoundSpeedRatio - 1.0);
    // The slot's own row before the runs write it, so that the reference sees every run.
    const auto& velocity = SharedState.ResultVelocity.Edit(0);
    TraceNumberState.TraceMuzzleVel[0] = highest;
    BuildMultiBCSegments(0);
    static_cast<void>(IntegrateFast(0, overDistance)); // a failed run's -1 is below any target
    if (velocity[1] < target) return MVSolveAboveTable;
    double muzzle = target;
    int passes = 0;
    do {
        TraceNumberState.TraceMuzzleVel[0] = muzzle;
        const TEngineStatus run = IntegrateFast(0, overDistance);
        // A failed run gets the step it would have needed from the table's lowest velocity.
        muzzle += run.Failed() ? target - FpsToVelocityUnit(WorkingDragTable.DragMinVel)
                               : target - velocity[1];
        muzzle = std::min(muzzle, highest);
        Host().ProcessMessages();
        ++passes;
    } while (!cancel && !(std::fabs(target - velocity[1]) < tolerance) && passes < 21);
    if (cancel) return SolveCancelledResult;
    if (std::fabs(target - velocity[1]) < tolerance) return muzzle + target - velocity[1];
    return MVSolveNoConvergence;
}

TEngineResult<double> FindMuzzleVelocity(int slot) {
    if (const TEngineStatus table = PrepareSolve(slot); table.Failed()) return {NoMuzzleVelocity, table};
    const double zeroFt = RangeUnitsToFeet(TraceNumberState.TraceZeroRange[slot]);
    if (!(zeroFt > 0.0)) return {NoMuzzleVelocity, {}}; // no zero range, no velocity that zeroes there
    const double c = HeightPerFtPerMOA();
    double low = FpsToVelocityUnit(WorkingDragTable.DragMinVel + 1.0);
    double high =
        FpsToVelocityUnit((WorkingDragTable.DragMaxVel - 1.0) / EngineState.Atmosphere.SoundSpeedRatio);
    const double sightAdj = TraceNumberState.TraceSightAdj[slot];
    const double targetDrop = sightAdj * c * zeroFt - TraceNumberState.TraceSightHeight[slot] -
                              TraceNumberState.TraceZeroOffset[slot];

    const TRangeStep toZero{zeroFt, 1};
    CopyTrialInputs(slot);
    const auto& drop = SharedState.ResultDrop.Edit(0); // the slot's own row: the runs write it
    TEngineStatus last; // of the last run
    auto fly = [&](double muzzle) {
        TraceNumberState.TraceMuzzleVel[0] = muzzle;
        Integrator.RKSightAngle = sightAdj;
        last = IntegrateRKGill(0, toZero);
        return last.Ok();
    };
    TraceNumberState.TraceMuzzleVel[0] = high;
    BuildMultiBCSegments(0);
    if (!fly(high) || drop[1] > targetDrop) return {NoMuzzleVelocity, last}; // even the fastest bullet drops too far
    const double tolerance = std::max(targetDrop / 2000.0, 0.005);
    double muzzle = high;
    for (int pass = 0; pass < 30; ++pass) {
        muzzle = (low + high) / 2.0;
        if (!fly(muzzle) || std::fabs(drop[1] - targetDrop) < tolerance) break;
        if (drop[1] > targetDrop) low = muzzle;
        else high = muzzle;
    }
    return {last.Ok() && std::fabs(drop[1] - targetDrop) < tolerance ? muzzle : NoMuzzleVelocity, last};
}
