#pragma once
// The range step of the current scale and the helpers over the range-scale tables that
// the views use.

// The scale tables, the same for the whole run: a scale's greatest range in range units
// (0 for a scale outside 0..12) and its table interval in a column 1..8 (0 = unused).
int RangeScaleMaxOf(int rangeScale);
int RangeIntervalOf(int rangeScale, int column);
// The last column 1..8 of the scale's row of RangeStepTable that is above 0; 0 when none is.
int LastRangeColumn(int rangeScale);
// Number of range steps of the current RangeScale.
int RangeRowCount();
// The engine's step rule: one range step is half a range unit on scale 1, one unit on
// scales 2..8, five units beyond. Its length in range units:
double RangeStepUnitsOf(int rangeScale);
// The whole engine steps in `units / parts` range units, counted as the views count their
// rows (each division rounds down): how many steps a table row or a chart point spans.
int EngineStepsIn(int rangeScale, int units, int parts);
// The range units `steps` engine steps span, on the scales whose step is a whole unit or
// half of one taken in twos.
int RangeUnitsOfSteps(int rangeScale, int steps);
// The same for the current RangeScale.
double RangeStepUnits();
// RangeStepFt and RangeStepCount for the current RangeScale and range unit.
void SetRangeStep();
