// The guard that puts the range step and the current slot back after a solver's trial runs.
#include "TrialSlot.h"

void CopyTrialInputs(int slot) {
    if (slot == 0) return;
    for (auto* a :
         {&TraceNumberState.TraceMuzzleVel, &TraceNumberState.TraceSlope, &TraceNumberState.TraceAltitude,
          &TraceNumberState.TraceSightHeight, &TraceNumberState.TraceSightAdj,
          &TraceNumberState.TraceZeroOffset, &EngineState.TraceHeadwind, &EngineState.TraceCrosswind,
          &EngineState.AeroJumpCrosswind, &EngineState.AeroJumpCoef})
        (*a)[0] = (*a)[slot];
    for (auto* a : {&EngineState.SnapSpinDriftOn, &EngineState.SnapTwistRight, &EngineState.SnapCoriolisOn,
                    &EngineState.WindFromLeft})
        (*a)[0] = (*a)[slot];
    for (auto* a : {&EngineState.SpinTwistValue, &EngineState.SpinLengthValue, &EngineState.SpinDiameterValue,
                    &EngineState.ShootAzimuthValue, &EngineState.LatitudeValue})
        (*a)[0] = (*a)[slot];
    EngineState.MultiBCTable[0] = EngineState.MultiBCTable[slot];
}
