#include "TraceTables.h"

std::array<std::array<QLineEdit*, 19>, 4> TraceEdits{};
std::array<std::array<QLineEdit*, 6>, 4> SpinDriftEdits{};
std::array<QLabel*, 4> TraceMultiBCLabels{};
std::array<QLabel*, 4> TraceRangeUnitLabels{};
