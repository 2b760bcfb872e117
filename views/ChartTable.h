#pragma once
// The zero chart's table: the ranges of the chosen interval that a chart of at most ten
// ranges shows, and the sight change, in the selected sight-adjust unit, from a zero at
// one of them to a zero at another. No widgets: the view, its printout and its files
// share it.
#include "ReportTable.h"
#include "core/GenRtn.h"
#include "core/ResultData.h"

#include <string>

struct TChartWindow {
    TRangeIntervals intervals;
    int start = 1; // first range in intervals
    int size = 0;  // ranges in the table, 0..10
};
// The window of range scale `scale` for an increment index and a wanted start: every
// interval of a scale of at most ten, else ten from the start (a start past the last
// whole window becomes 1).
TChartWindow ChartWindowOf(int scale, int lastColumn, int increment, int start);

// The sight change of trace `trace` from a zero at engine step `zeroStep` to a zero at
// step `newStep`, at most 7 characters with one decimal; "----" beyond the unit's limit.
std::string ChartCellText(const TResultData& data, int trace, int zeroStep, int newStep);
// The same cell with the decimals its text shows and the value of its digits.
TShownNumber ChartCell(const TResultData& data, int trace, int zeroStep, int newStep);
