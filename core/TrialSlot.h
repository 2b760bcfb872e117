#pragma once
// The solvers run their extra trajectories in scratch slot 0, which they hand to the
// integrators with the range steps of their own runs.
#include "EngineState.h"
#include "SharedState.h"

// Copies into slot 0 every value of the slot that the integrators read (muzzle velocity,
// slope, altitude, sight height and adjustment, zero offset, wind, aerodynamic jump,
// coefficient bands, spin-drift and Coriolis switches and values), so that a trial run
// sees the trace it works for and nothing left from slot 0's last use.
void CopyTrialInputs(int slot);
