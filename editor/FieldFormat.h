#pragma once
// Formatting and checking of a field's text by its index, shared by the trace window
// and the trace dialogs.
#include "core/FieldLimits.h"

#include <string>

// 1 after a field check failed, 0 after one passed.
extern int FieldCheckFailed;

// The warning of a refused value: the field's maximum and minimum, already formatted.
std::string RangeErrorText(const std::string& maxText, const std::string& minText);
// The warning of a refused wind-clock text; missingColon selects its heading.
std::string ClockErrorText(bool missingColon);
