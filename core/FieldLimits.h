#pragma once
// Display formats and accepted ranges of the trace fields, the unit labels and the
// sight-adjust unit, all following the unit system and the selected unit.
#include <string>

// The value as the field of index n (record field + 1) shows it.
std::string FormatTraceField(double value, int n);
// The value as the spin-drift or Coriolis text j (1..5) shows it.
std::string FormatSpinField(double value, int j);
// The same in the given unit system, whichever is in force: the texts of a record written
// in the other system are checked against it.
std::string FormatTraceFieldIn(double value, int n, bool metric);
std::string FormatSpinFieldIn(double value, int j, bool metric);

// Fills the field format and limit arrays for the unit system MetricUnits.
void SetFieldFormatsAndLimits();
// Makes SightAdjUnit current: symbol, factors, Sight Adj limits, SightUnitLimit and the
// report's unit label.
void SelectSightUnit();
// The unit labels, the calculators' start values and the report's units row for the
// unit system MetricUnits.
void SetUnitLabels();
// The range-scale tables RangeScaleMax and RangeStepTable.
void FillRangeScaleTables();
// DecimalSep from the locale, and the standard-atmosphere texts written with it.
void SetLocaleTexts(char localeDecimalSep);
