#pragma once
// The range step of the current scale and the helpers over the range-scale tables that
// the views use.

// The last column 1..8 of the scale's row of RangeStepTable that is above 0; 0 when none is.
int LastRangeColumn(int rangeScale);
// Number of range steps of the current RangeScale.
int RangeRowCount();
// Length of one range step of the current RangeScale in range units.
double RangeStepUnits();
// RangeStepFt and RangeStepCount for the current RangeScale and range unit.
void SetRangeStep();
