// The main window's settings that the restart record carries, defined once for the shell and
// the settings table.
#include "DesktopSettings.h"

bool MetricAtNextStart, RangeInMetersAtNextStart;

TColor ActiveEditColor, FrameWindowColor, ChartWindowColor, ExamineWindowColor, GraphWindowColor,
    AmmoDataWindowColor, ReportWindowColor, TraceWindowColor, EditBoxColor;
int ColorScheme;

bool ShowHints;
bool AutoRestoreDesktop;

int MainWindowState;
TPlacement MainPlacement;
std::array<TPlacement, 4> TraceWinPlacement;
std::array<int, 4> TraceNotMinimized;
std::array<bool, 4> TraceWasOpen;
std::array<int, 7> ViewWinStates;
std::array<bool, 7> ViewWasOpen;

int PrintBandingIndex;
TColor PrintBandingColor;
std::array<int, 4> PrintMargins;
bool PrintPortrait, PrintAllowSetup, PrintPreview;
bool UseCustomHeading;
ShortString<40> CustomPrintHeading;
