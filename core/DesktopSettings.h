#pragma once
// Settings of the main window that travel in the restart settings record: window
// colours, the desktop record of the main and trace windows and of the views, the
// printing options and the unit choices for the next start. The shell gives them their
// meaning; their defaults come from the restart settings table
// (tracefiles/RestartSettings), which sets them when the restart file is read or
// cannot be read.
#include "GenRtn.h"
#include "ShortString.h"
#include "ViewState.h"

#include <array>
#include <cstdint>

// Unit choices that take effect at the next start.
extern bool MetricAtNextStart, RangeInMetersAtNextStart;

// Window colours.
extern TColor ActiveEditColor, FrameWindowColor, ChartWindowColor, ExamineWindowColor, GraphWindowColor,
    AmmoDataWindowColor, ReportWindowColor, TraceWindowColor, EditBoxColor;
extern int ColorScheme; // 0 custom, 1..3 the desktop presets

extern bool ShowHints;
extern bool AutoRestoreDesktop;

// The desktop record. Window states: 0 minimized, 1 normal, 2 maximized.
extern int MainWindowState; // 1 normal, otherwise maximized
extern TPlacement MainPlacement;
extern std::array<TPlacement, 4> TraceWinPlacement; // [1..3]
extern std::array<int, 4> TraceNotMinimized;        // [1..3]
extern std::array<bool, 4> TraceWasOpen;            // [1..3]
// Indexed 0 ammunition and bullet data, 1 zero chart, 2 examine, 3 classic graph,
// 4 report, 5 unused, 6 exploration view.
extern std::array<int, 7> ViewWinStates;
extern std::array<bool, 7> ViewWasOpen;

// Printing options.
extern int PrintBandingIndex;              // 0 none, 1 blue, 2 gray, 3 green, 4 red, 5 yellow
extern TColor PrintBandingColor;           // the shading of alternate printed rows
extern std::array<int, 4> PrintMargins;    // top, bottom, left, right, hundredths of an inch
extern bool PrintPortrait, PrintAllowSetup, PrintPreview;
extern bool UseCustomHeading;
extern ShortString<40> CustomPrintHeading;
