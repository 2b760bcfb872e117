#pragma once
// The state of the print job being run through the main window's report system, and the
// small printing helpers that every printed view shares: the page heading, the
// coefficient-band mark, the alternating row shade, the rotated font and the check that
// the printer is free.
#include "platform/report/ReportCanvas.h"

#include <string>

class QFont;

// Which print job the report system runs; the main window's page handler dispatches on it.
enum TPrintJobKind : int {
    pjAmmoData = 1, pjChart = 2, pjExamine = 3, pjTravisor = 4, pjReport = 5, pjTraceFile = 6,
    pjDragTool = 7, pjGraphPlus = 8
};

// The printable area of the page in inches, computed once before a job prints.
struct TPrintArea {
    double CenterX = 0; // horizontal centre between the left and right margins
    double Width = 0;   // width between the left and right margins
    double Bottom = 0;  // lowest printable position
    double Top = 0;     // the top margin
};

extern int PrintJobKind;
// Page or record counter of the running job.
extern int PrintCounter;
extern TPrintArea PrintArea;
// The trace-database job runs: the printed trace page adds its extended data and note pad.
extern bool TraceFilePrinting;
// The Report view prints or writes its text file: the trace blocks add the close zero.
extern bool ReportOutput;

// The navy of printed headings and values.
inline constexpr TColor PrintNavy = 0x800000;
inline constexpr const char* PrintFontName = "Times New Roman";

// The heading printed at the top of a page: the custom heading while it is chosen, the
// product name otherwise (a fresh start has no custom heading).
std::string PrintHeadingText();
// The heading in 20 pt bold navy, centred on the print area at its top, and the line ended.
void PrintPageHeading(TBaseReport& report);

// "^ " when the trace's coefficient uses velocity bands, else " ".
std::string MultiBCMark(int trace);
// Sets the tab shade of the next table row (by the banding colour when the toggle is
// set, none otherwise) and flips the toggle; returns its new value.
bool ToggleBandShade(TBaseReport& report, bool& toggle);
// A font like the given one, turned by the angle in degrees.
TRotatedFont CreateRotatedFont(const QFont& font, int angle);
// True when the printer is free for a new job; otherwise offers to wait or to abort all
// printing and returns false.
bool CheckLastPrintJob();
// Whether the program's printer is still printing; tests replace the probe.
using TPrinterBusyProbe = bool (*)();
void SetPrinterBusyProbe(TPrinterBusyProbe probe);
