#pragma once
// The range table of the report: which rows a table shows for the chosen interval and
// span, which quantities are its columns and in which order, and the text of each cell
// taken from the result arrays. No widgets: the view and its printed page share it.
#include "QuantityCell.h"
#include "core/GenRtn.h"
#include "core/ResultData.h"
#include "core/ShortString.h"
#include "core/ViewState.h"

#include <array>
#include <string>
#include <vector>

// The grid heading of each quantity. Declared without its size, so that the definition's own
// count is what its size check sees.
extern const ShortString<10> ReportHeadingNames[];

// The shown quantities in column order, from column positions per quantity (0 = hidden).
std::vector<int> ReportColumnOrder(const std::array<int, ResultQuantityCount>& order);

// The intervals of range scale `scale` for an increment index; `lastColumn` is the
// scale's last offered increment, and an increment outside 1..lastColumn becomes it.
struct TRangeIntervals {
    int increment = 0;   // index into the scale's range steps, made valid
    int rowStep = 0;     // range units between two intervals, 0 for a scale without any
    int count = 0;       // intervals over the full scale
    int stepsPerRow = 0; // engine range steps per interval
};
TRangeIntervals RangeIntervals(int scale, int lastColumn, int increment);

// Which rows a table shows.
struct TReportRows {
    int increment = 0;      // index into the scale's range steps, made valid
    int rowStep = 0;        // range units between rows
    int incrementCount = 0; // intervals over the full scale
    int stepsPerRow = 0;    // engine range steps between rows
    int start = 0;          // first row in intervals, 0 when the window does not apply
    int lastRow = 0;        // data rows - 1
};
// The rows of range scale `scale` for an increment index, the most intervals a table
// spans and the wanted start. `lastColumn` is the scale's last offered increment; an
// increment outside 1..lastColumn becomes lastColumn, and a start past the last whole
// window becomes 0.
TReportRows ReportRowWindow(int scale, int lastColumn, int increment, int maxIncrements, int start);

// The text of quantity `quantity` of trace `trace` at engine step `step` of the results,
// at most `width` characters; "----" where the value is out of range or undefined.
std::string ReportCellText(const TResultData& data, int trace, int quantity, int width, int step);
// The same cell with the decimals its text shows and the value of its digits; inline, as the
// Report asks it of every cell.
inline TShownNumber ReportCell(const TResultData& data, int trace, int quantity, int width, int step) {
    return QuantityCell(data, quantity, trace, step, width,
                        {.DropNeedsTimeOfFlight = true, .PathLengthBoundedByMark = true});
}
