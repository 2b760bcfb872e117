#pragma once
// Formatting and checking of a field's text by its index, shared by the trace window
// and the trace dialogs.
#include <string>

// 1 after a field check failed, 0 after one passed.
extern int FieldCheckFailed;

// The value as the field of index n (record field + 1) shows it.
std::string FormatTraceField(double value, int n);
// The value as the spin-drift or Coriolis text j (1..5) shows it.
std::string FormatSpinField(double value, int j);
// The warning of a refused value: the field's maximum and minimum, already formatted.
std::string RangeErrorText(const std::string& maxText, const std::string& minText);
// The warning of a refused wind-clock text; missingColon selects its heading.
std::string ClockErrorText(bool missingColon);
