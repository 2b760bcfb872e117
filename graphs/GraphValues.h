#pragma once
// What the chart graph reads of the result arrays: the value of a result quantity of a
// trace at a range row as it is plotted (drop downward, zero adjustment against the
// trace's own sight adjustment, deflections as angles when asked), the rows that carry
// values at all, and which rows of a window become points.
#include "core/ResultData.h"

#include <vector>

// The graph kinds are the result quantities, one tab each.
using TGraphPlusKind = TResultQuantity;
inline constexpr int GraphKindCount = ResultQuantityCount;

// The results of the last recalculation and how the graph turns them into numbers.
struct TGraphUnits {
    TResultData Data;           // the rows and the angle settings
    double RangeStep = 1.0;     // range units per result row
    double RangeStepFeet = 3.0; // the same in feet
    double TOFFactor = 1.0;     // 1 seconds, 1000 milliseconds
    bool TOFAxis = false;       // the X axis is the time of flight
    // Kinds 0, 1, 4 and 7 are deflections, shown as angles while their flag is set.
    bool ShownAsAngle(int kind) const { return Data.ShownAsAngle(kind); }
    // A deflection (cm or inches) at a range in feet as an angle in the sight unit.
    double Angle(double deflection, double rangeFeet) const {
        return DeflectionAngle(deflection, rangeFeet, Data.LengthToInches, Data.SightUnitFactor);
    }
};

// The factors of a build over a record (its unit system, angle flags and sight unit) with
// the time axis and unit chosen.
TGraphUnits GraphUnitsOf(const TResultData& data, bool tofAxis, bool tofInSeconds);

// Kinds that get a zero line.
bool KindHasZeroLine(int kind, bool tofAxis);

// The plotted value of a kind before a deflection becomes an angle: drop negated, time
// of flight in seconds on the range axis and the range on the time axis, the zero
// adjustment in the sight unit relative to the trace's sight adjustment.
double LinearValue(int kind, int trace, int row, const TGraphUnits& units);
// The plotted value at a row, angles included (an angle at row 0 is 0).
double PlottedValue(int kind, int trace, int row, const TGraphUnits& units);

// The last row 0..rows whose values are all real: no failure mark of the quantity table in
// the time of flight, path, drift, energy or momentum; -1 when even row 0 carries a mark.
int LastValidRow(const TResultData& data, int trace, int rows);

// The rows of a window first..last that become points: those whose index is a multiple
// of the stride (last - first) div pointsPerWindow, at least 1, and both ends.
std::vector<int> WindowRows(int first, int last, int pointsPerWindow);
