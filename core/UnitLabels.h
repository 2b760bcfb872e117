#pragma once
// The unit labels of a unit system, as the trace windows, the printed trace parameters and
// the library's pictures write them: one rule, read by the unit labels of the program-wide
// record and by the results record the views draw from.
#include "SharedState.h"

struct TUnitLabels {
    UnitLabel Velocity, Distance, BulletWgt, CmOrIn, CmOrInches, MmOrIn, Temperature, WindSpeed, Energy;
    bool operator==(const TUnitLabels&) const = default;
};

TUnitLabels UnitLabelsOf(bool metric);
