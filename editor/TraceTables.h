#pragma once
// The tables through which other windows reach the open trace windows and their edits,
// and the outcome of the last field check. An entry is valid only while the trace's
// window is open (TraceActive[t]); a closed window's entries are left as they were and
// must not be touched. Whoever writes an edit's text also writes the record field.
#include <array>

class QLabel;
class QLineEdit;
class TTraceForm;

// [1..3]: the open trace windows.
extern std::array<TTraceForm*, 4> TraceForms;
// [t][n], n = 1..18: edit n of trace window t, showing record field n - 1.
extern std::array<std::array<QLineEdit*, 19>, 4> TraceEdits;
// [t][j], j = 1..5: the spin-drift and Coriolis edits of trace window t.
extern std::array<std::array<QLineEdit*, 6>, 4> SpinDriftEdits;
// [t]: the multi-coefficient mark beside the coefficient edit.
extern std::array<QLabel*, 4> TraceMultiBCLabels;
// [t]: the range-unit label beside the zero-range edit.
extern std::array<QLabel*, 4> TraceRangeUnitLabels;

// 1 after a field check failed, 0 after one passed.
extern int FieldCheckFailed;
