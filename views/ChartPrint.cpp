// The zero chart's printout: one portrait page with the heading, the chart's title, the
// trace's parameter block and the table, its rows shaded alternately, the diagonal in
// green and "Current Zero Range" reading upward beside the row labels.
#include "ChartForm.h"
#include "FrozenGrid.h"

#include "core/DesktopSettings.h"
#include "core/Host.h"
#include "core/PrintState.h"
#include "platform/Messages.h"
#include "platform/report/ReportPage.h"

#include <algorithm>

namespace {

constexpr TColor PrintGreen = 0x008000;
const std::string CurrentZeroRange = "Current Zero Range";

// Tab stops of the table: one per grid column and one more, right-aligned from `left`.
void SetChartTabs(TBaseReport& report, int columns, double left, double width, unsigned firstLines,
                  unsigned lines) {
    report.ClearTabs();
    report.SetTab(left, TTabJustify::Right, width, 0.02, firstLines);
    for (int c = 1; c <= columns; ++c)
        report.SetTabAfter(TTabJustify::Right, width, 0.02, lines);
}

} // namespace

void TChartForm::PrintChart() {
    if (!DesktopSettings.PrintAllowSetup && !DesktopSettings.PrintPortrait)
        Host().MessageDlg("This report always prints using Portrait Orientation", TMsgDlgType::mtInformation,
                          mbOK);
    ViewHost().RunPortraitPrintJob(pjChart, "Print Zero Chart");
}

void TChartForm::PrintPage(TBaseReport& report) {
    report.Home();
    report.SetPen(0, TPenStyle::Solid, 0.01, TPenMode::Copy);
    PrintPageHeading(report);
    report.NewLine();
    const double h = report.YPos() - PrintJobState.PrintArea.Top;
    report.SetFontColor(0);
    report.SetFont(PrintFontName, 18);
    report.PrintCenter(ZeroAdjHeading(Results(), "Chart Zero Adjustment (", 33),
                       PrintJobState.PrintArea.CenterX);
    report.SetYPos(PrintJobState.PrintArea.Top + 2.1 * h);
    report.ClearTabs();
    report.SetFont(PrintFontName, 11);
    ViewHost().PrintTracePage(report, ShownTrace(), PrintJobState.PrintArea, {});
    PrintGrid(report);
}

void TChartForm::PrintGrid(TBaseReport& report) {
    report.SetYPos(std::max(report.YPos() + 0.4, PrintJobState.PrintArea.Top));
    const int columns = Grid()->ColCount();
    const double left = PrintJobState.PrintArea.CenterX - PrintJobState.PrintArea.Width / 2 + 0.2;
    const double width = (PrintJobState.PrintArea.Width - 0.2) / std::max(columns, 1);
    report.ClearTabs();
    report.SetFont(PrintFontName, PrintJobState.PrintArea.Width > 8 ? 12 : 10);
    report.SetBold(true);
    report.PrintCenter("New Zero Range", PrintJobState.PrintArea.CenterX + 0.2);
    report.NewLine();
    report.SetFontColor(0);
    const double y0 = report.YPos();

    // The corner cell's right line, on the line of the column heads.
    report.SetTab(left, TTabJustify::Left, width, 0.02, blRight);
    report.SetPen(0, TPenStyle::Solid, 0.02);
    report.Println("\t ");
    report.SetYPos(y0);

    SetChartTabs(report, columns, left, width, blBottom, blBottom);
    std::string heads;
    for (int c = 0; c < columns; ++c)
        heads += "\t" + ToAnsi(Grid()->Cell(c, 0));
    report.Println(heads);

    SetChartTabs(report, columns, left, width, blRight, blNone);
    report.SetTabShadeColor(DesktopSettings.PrintBandingColor);
    bool banding = true;
    for (int j = 1; j < Grid()->RowCount(); ++j) {
        ToggleBandShade(report, banding);
        for (int c = 0; c < columns; ++c) {
            report.SetBold(c == 0 || c == j);
            report.SetFontColor(c == j ? PrintGreen : 0);
            report.Print("\t" + ToAnsi(Grid()->Cell(c, j)));
        }
        report.NewLine();
    }
    report.SetTabShade(0);

    // The row labels' caption reads upward, centred on the table's height.
    report.SetFontColor(0);
    report.SetBold(true);
    const double length = report.TextWidth(CurrentZeroRange);
    TRotatedFont turned;
    turned.Name = PrintFontName;
    turned.Size = report.FontSize();
    turned.Bold = true;
    turned.Angle = 90;
    report.SetRotatedFont(turned);
    report.SetXPos(left - 0.1);
    report.SetYPos((report.YPos() + y0) / 2 + length / 2);
    report.Print(CurrentZeroRange);
}
