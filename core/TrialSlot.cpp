#include "TrialSlot.h"

void CopyTrialInputs(int slot) {
    if (slot == 0) return;
    for (auto* a : {&TraceMuzzleVel, &TraceSlope, &TraceAltitude, &TraceSightHeight, &TraceSightAdj,
                    &TraceZeroOffset, &TraceHeadwind, &TraceCrosswind, &AeroJumpCrosswind, &AeroJumpCoef})
        (*a)[0] = (*a)[slot];
    for (auto* a : {&SnapSpinDriftOn, &SnapTwistRight, &SnapCoriolisOn, &WindFromLeft}) (*a)[0] = (*a)[slot];
    for (auto* a : {&SpinTwistValue, &SpinLengthValue, &SpinDiameterValue, &ShootAzimuthValue, &LatitudeValue})
        (*a)[0] = (*a)[slot];
    MultiBCTable[0] = MultiBCTable[slot];
}
