#include "EngineState.h"

TPerSlot<TMultiBCRow> MultiBCTable{};
TPerSlot<float> SpinTwistValue{}, SpinLengthValue{}, SpinDiameterValue{}, ShootAzimuthValue{}, LatitudeValue{};
TPerSlot<bool> SnapSpinDriftOn{}, SnapTwistRight{}, SnapCoriolisOn{};

TPerSlot<int> SnapRangeScale{};
TPerSlot<int> SnapAccurateCalc{};
TPerSlot<bool> SnapRangeInMeters{};
TPerSlot<int> SnapFindMode{};
TPerSlot<ShortString<5>> SnapWindClock{};
TPerSlot<ShortString<20>> SnapDragTableName{};

bool AccurateCalc = true;
bool ForceFirstCalc = false;
int TraceChangeKind = tcNone;

double RangeStepFt = 3.0;
int RangeStepCount = 0;

TPerSlot<double> TraceHeadwind{}, TraceCrosswind{}, AeroJumpCrosswind{};
TPerSlot<bool> WindFromLeft{};
TPerSlot<double> AeroJumpCoef{};
double CoriolisDropFactor = 1.0;

TPerSlot<double> TraceMPBR{};
TPerSlot<double> TraceCloseZero{};
TPerSlot<double> TraceRecoilEnergy{};

void ResetEngineState() {
    MultiBCTable = {};
    SpinTwistValue = SpinLengthValue = SpinDiameterValue = ShootAzimuthValue = LatitudeValue = {};
    SnapSpinDriftOn = SnapTwistRight = SnapCoriolisOn = {};
    SnapRangeScale = SnapAccurateCalc = SnapFindMode = {};
    SnapRangeInMeters = {};
    SnapWindClock = {};
    SnapDragTableName = {};
    AccurateCalc = true;
    ForceFirstCalc = false;
    TraceChangeKind = tcNone;
    RangeStepFt = 3.0;
    RangeStepCount = 0;
    TraceHeadwind = TraceCrosswind = AeroJumpCrosswind = AeroJumpCoef = {};
    WindFromLeft = {};
    CoriolisDropFactor = 1.0;
    TraceMPBR = TraceCloseZero = TraceRecoilEnergy = {};
}
