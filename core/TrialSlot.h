#pragma once
// The solvers run their extra trajectories in scratch slot 0, which they hand to the
// integrators, and put the range step back on every way out.
#include "EngineState.h"
#include "SharedState.h"

// Saves RangeStepFt and RangeStepCount; restores them when it goes out of scope.
class TRangeStepSave {
public:
  TRangeStepSave() : stepFt_(EngineState.RangeStepFt), stepCount_(EngineState.RangeStepCount) {}
  ~TRangeStepSave() { EngineState.RangeStepFt = stepFt_, EngineState.RangeStepCount = stepCount_; }
  TRangeStepSave(const TRangeStepSave&) = delete;
  TRangeStepSave& operator=(const TRangeStepSave&) = delete;

private:
    double stepFt_;
    int stepCount_;
};

// Copies into slot 0 every value of the slot that the integrators read (muzzle velocity,
// slope, altitude, sight height and adjustment, zero offset, wind, aerodynamic jump,
// coefficient bands, spin-drift and Coriolis switches and values), so that a trial run
// sees the trace it works for and nothing left from slot 0's last use.
void CopyTrialInputs(int slot);
