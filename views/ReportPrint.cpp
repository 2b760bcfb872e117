// The Report view's printout: the page heading, "Trace Report" and the trace's parameter
// block on the first page, then the range table in blocks that repeat its two heading
// rows on every page, the rows shaded alternately.
#include "FrozenGrid.h"
#include "ReportForm.h"

#include "core/DesktopSettings.h"
#include "core/PrintState.h"
#include "platform/Messages.h"
#include "platform/report/ReportPage.h"

namespace {

// One grid row into the tab stops, each cell after a TAB; the line is ended.
void PrintGridRow(TBaseReport& report, const TFrozenGrid& grid, int row) {
    std::string line;
    for (int c = 0; c < grid.ColCount(); ++c)
        line += "\t" + ToAnsi(grid.Cell(c, row));
    report.Println(line);
}

// The table's tab stops: one right-aligned cell per column from the left edge, and one more.
void SetTableTabs(TBaseReport& report, int columns, double left, double width, unsigned lines) {
    report.ClearTabs();
    report.SetTab(left, TTabJustify::Right, width, 0, lines);
    for (int c = 1; c <= columns; ++c)
        report.SetTabAfter(TTabJustify::Right, width, 0, lines);
}

} // namespace

void TReportForm::PrintReport() { ViewHost().RunPrintJob(pjReport, "Print Report"); }

void TReportForm::PrintPage(TBaseReport& report) {
    if (report.CurrentPage() > 1) {
        report.SetYPos(0.1);
    } else {
        report.Home();
        PrintPageTitle(report, "Trace Report");
        report.NewLine();
        report.ClearTabs();
        report.SetFont(PrintFontName, 11);
        ViewHost().PrintTracePage(report, ShownTrace(), PrintJobState.PrintArea, {.CloseZero = true});
        ReportPrintRow = 2;
    }
    bool full = false;
    while (ReportPrintRow < Grid()->RowCount() && !full)
        full = PrintRows(report);
    if (full && ReportPrintRow < Grid()->RowCount()) report.NewPage();
}

bool TReportForm::PrintRows(TBaseReport& report) {
    report.SetYPos(std::max(report.YPos() + 0.2, PrintJobState.PrintArea.Top));
    const int columns = Grid()->ColCount();
    const double left = PrintJobState.PrintArea.CenterX - PrintJobState.PrintArea.Width / 2;
    const double width = PrintJobState.PrintArea.Width / std::max(columns, 1);
    report.ClearTabs();
    report.SetFont(PrintFontName, PrintJobState.PrintArea.Width > 8      ? 12
                                  : PrintJobState.PrintArea.Width <= 5.9 ? 8
                                                                         : 10);
    report.SetBold(true);
    report.SetFontColor(0);
    report.SetPenPixels(1);

    SetTableTabs(report, columns, left, width, blNone);
    PrintGridRow(report, *Grid(), 0);
    SetTableTabs(report, columns, left, width, blBottom);
    report.SetPen(0, TPenStyle::Solid, 0.02);
    PrintGridRow(report, *Grid(), 1);
    SetTableTabs(report, columns, left, width, blNone);
    report.SetPenPixels(1);
    report.SetBold(false);
    report.SetTabShadeColor(DesktopSettings.PrintBandingColor);

    bool banding = true, full = false;
    for (; ReportPrintRow < Grid()->RowCount() && !full; ++ReportPrintRow) {
        ToggleBandShade(report, banding);
        PrintGridRow(report, *Grid(), ReportPrintRow);
        full = report.YPos() > PrintJobState.PrintArea.Bottom;
    }
    report.SetTabShade(0);
    return full;
}
