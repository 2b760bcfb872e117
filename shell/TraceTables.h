#pragma once
// The tables through which other windows reach the edits of the open trace windows
// (TraceForms, in TraceWindow.h, holds the windows). An entry is valid only while the
// trace's window is open (TraceActive[t]); a closed window's entries are left as they
// were and must not be touched. Whoever writes an edit's text also writes the record
// field.
#include "TraceWindow.h"

#include <array>

class QLabel;
class QLineEdit;

// [t][n], n = 1..18: edit n of trace window t, showing record field n - 1.
extern std::array<std::array<QLineEdit*, 19>, 4> TraceEdits;
// [t][j], j = 1..5: the spin-drift and Coriolis edits of trace window t.
extern std::array<std::array<QLineEdit*, 6>, 4> SpinDriftEdits;
// [t]: the multi-coefficient mark beside the coefficient edit.
extern std::array<QLabel*, 4> TraceMultiBCLabels;
// [t]: the range-unit label beside the zero-range edit.
extern std::array<QLabel*, 4> TraceRangeUnitLabels;
