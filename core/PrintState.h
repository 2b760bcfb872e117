#pragma once
// The print area of the job being run through the main window's report system, which
// the shell sets and every page routine reads, and the texts every printed page shares:
// the page heading and the coefficient-band mark.
#include "GenRtn.h"

#include <string>

// Which print job the report system runs; the main window's page handler dispatches on it.
enum TPrintJobKind : int {
    pjAmmoData = 1, pjChart = 2, pjExamine = 3, pjTravisor = 4, pjReport = 5, pjTraceFile = 6,
    pjDragTool = 7, pjGraphPlus = 8,
    // The classic graph, which draws itself on the page at the device's resolution.
    pjGraph = 9
};

// The printable area of the page in inches, computed once before a job prints.
struct TPrintArea {
    double CenterX = 0; // horizontal centre between the left and right margins
    double Width = 0;   // width between the left and right margins
    double Bottom = 0;  // lowest printable position
    double Top = 0;     // the top margin
    bool operator==(const TPrintArea&) const = default;
};

// What the running job's page routines share: the main window's report system sets the
// area before a job prints. A page routine learns which page it prints from the page
// (TBaseReport::CurrentPage), and a job that walks through records keeps its place itself.
struct TPrintJobState {
    TPrintArea PrintArea;
    bool operator==(const TPrintJobState&) const = default;
};
extern TPrintJobState PrintJobState;
// What a job adds to a trace's parameter block, printed or written as text: the Report's
// close zero; the trace-database pages' extended data and note pad (in place of the free
// recoil); the Examine export's "Trace n:" heading (in place of "Name:").
struct TTraceBlockParts {
    bool CloseZero = false;
    bool TraceFileParts = false;
    bool NumberedHeading = false;
};

// The navy of printed headings and values, and the typeface of every printed page.
inline constexpr TColor PrintNavy = 0x800000;
inline constexpr const char* PrintFontName = "Times New Roman";

// The heading printed at the top of a page: the custom heading while it is chosen, the
// product name otherwise (a fresh start has no custom heading).
std::string PrintHeadingText();
// "^ " when the trace's coefficient uses velocity bands, else " ".
std::string MultiBCMark(int trace);
