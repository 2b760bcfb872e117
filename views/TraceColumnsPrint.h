#pragma once
// The inputs of the printed traces side by side, one column a trace, as the Examine view
// prints them under its heading and Explore and the drag analyzer under their picture:
// the header in the traces' colours, name, category and Find, the inputs with their units,
// then each trace's spin-drift block and its Coriolis block below it. The views differ
// only in what `TTraceColumnsStyle` holds.
#include "core/GenRtn.h"
#include "core/ResultData.h"

#include <array>
#include <string>
#include <vector>

class TBaseReport;

// Whether the columns carry the vital-zone row.
enum class TVitalZoneRow {
    Never,
    Always,
    WhenPointBlank, // when a trace finds its point-blank range; the others' labels grey
};

// How a view sets its columns.
struct TTraceColumnsStyle {
    double MinWidth = 0;    // inches: the columns together never get narrower (in steps of 0.1)
    double MinFontSize = 1; // points: the smallest size the columns shrink to
    TColor ValueColor = 0;  // the values' colour; labels and units are black
    double CellMargin = 0;  // inches between a value or a unit and the left edge of its cell
    TVitalZoneRow VitalZone = TVitalZoneRow::Never;
};

// The text of field n (1..23) of trace t as the columns print it: what the trace's window
// shows, or the record's text where no window is open.
std::string TraceColumnText(const TResultData& data, int t, int n);

// Prints the columns of `traces` (in order, 1..3) from the current line in the font the
// caller set, shrunk to fit the print area; the line ends below the longest column.
// `colours` are the headers' colours by trace.
void PrintTraceColumns(TBaseReport& report, const TResultData& data, const std::vector<int>& traces,
                       const std::array<TColor, 4>& colours, const TTraceColumnsStyle& style);

// How tall a picture above the columns may be, in inches: 4.5, less room for the longest
// spin-drift and Coriolis blocks of the traces.
double PictureHeightAboveColumns(const TResultData& data, const std::vector<int>& traces);
