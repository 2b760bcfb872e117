// The Examine view's printout: on the first page the heading and the inputs of the open
// traces side by side in groups, then the grid cut into bands of range columns that fit
// the page, each a boxed table of the range heads and one row per open trace, carried on
// to further pages as needed.
#include "ExamineForm.h"
#include "FrozenGrid.h"
#include "TraceColumnsPrint.h"

#include "core/DesktopSettings.h"
#include "core/PrintState.h"
#include "platform/Messages.h"
#include "platform/report/ReportPage.h"

#include <vector>

namespace {

// The inputs under the heading: navy values, the groups never narrower together than an
// inch nor in a font under 6 points, and the vital zone where a trace finds its
// point-blank range.
const TTraceColumnsStyle ExamineColumns{1.0, 6, PrintNavy, 0.01, TVitalZoneRow::WhenPointBlank};

constexpr unsigned Boxed = blLeft | blRight | blTop | blBottom;

} // namespace

void TExamineForm::PrintSpeedBtnClick() {
    ViewHost().RunPrintJob(pjExamine, "Print Examine");
}

void TExamineForm::PrintPage(TBaseReport& report) {
    const std::array<bool, 4> open = Results().TraceOpen;
    if (report.CurrentPage() == 1) {
        report.Home();
        report.SetPen(0, TPenStyle::Solid, 0.01, TPenMode::Copy);
        PrintPageHeading(report);
        report.SetFontColor(0);
        report.ClearTabs();
        report.SetFont(PrintFontName, 11);
        PrintTraceHeader(report, open, {0, 0, 0, 0});
        ExaminePrintColumn = 1;
    } else {
        report.SetYPos(0.1);
    }
    while (ExaminePrintColumn < StringGrid1->ColCount()) {
        if (PrintRangeBlock(report, open)) {
            report.NewPage();
            return;
        }
    }
}

void TExamineForm::PrintTraceHeader(TBaseReport& report, const std::array<bool, 4>& open,
                                    const std::array<TColor, 4>& colours) {
    std::vector<int> traces;
    for (int t = 1; t <= 3; ++t)
        if (open[static_cast<std::size_t>(t)]) traces.push_back(t);
    if (traces.empty()) return;
    report.SetYPos(report.YPos() + 0.3);
    PrintTraceColumns(report, ViewHost().ResultRecord(), traces, colours, ExamineColumns);
}

bool TExamineForm::PrintRangeBlock(TBaseReport& report, const std::array<bool, 4>& open) {
    double y0 = report.YPos();
    report.SetYPos(y0 + 0.17);
    if (report.YPos() < PrintJobState.PrintArea.Top) {
        report.SetYPos(PrintJobState.PrintArea.Top);
        y0 = PrintJobState.PrintArea.Top;
    }
    report.ClearTabs();
    report.SetFont(PrintFontName, 10);
    const double left = PrintJobState.PrintArea.CenterX - PrintJobState.PrintArea.Width / 2;
    report.SetTab(left + 0.1, TTabJustify::Left, 4.0);
    report.SetBold(true);
    const std::string caption = ToAnsi(windowTitle());
    report.Println("\t" + TrimText(caption.size() > 7 ? caption.substr(7, 30) : std::string()));
    report.SetBold(false);
    report.ClearTabs();

    const int columns = StringGrid1->ColCount(), lastCol = columns - 1;
    double cell = report.TextWidth(ToAnsi(StringGrid1->Cell(lastCol, 0)));
    for (int t = 1; t <= 3; ++t)
        if (open[static_cast<std::size_t>(t)])
            for (int c : {1, lastCol})
                cell = std::max(cell, report.TextWidth(ToAnsi(StringGrid1->Cell(c, t))));
    cell += 0.125;
    report.SetTab(left, TTabJustify::Right, 0.6, 0.01, Boxed);
    // A band always carries at least one range column, however narrow the page.
    int n = 1;
    while ((n + 2) * cell < PrintJobState.PrintArea.Width && n < columns - ExaminePrintColumn)
        ++n;
    n = std::min(n, columns - ExaminePrintColumn);
    for (int i = 0; i < n; ++i)
        report.SetTabAfter(TTabJustify::Right, cell, 0.02, Boxed);

    report.SetTabShadeColor(DesktopSettings.PrintBandingColor);
    bool banding = false;
    ToggleBandShade(report, banding);
    report.SetBold(true);
    std::string heads = "\tRange:";
    for (int i = 0; i < n; ++i)
        heads += "\t" + ToAnsi(StringGrid1->Cell(ExaminePrintColumn + i, 0));
    report.Println(heads);
    for (int t = 1; t <= 3; ++t) {
        if (!open[static_cast<std::size_t>(t)]) continue;
        ToggleBandShade(report, banding);
        report.SetBold(true);
        report.Print("\t" + ToAnsi(StringGrid1->Cell(0, t)));
        report.SetBold(false);
        std::string cells;
        for (int i = 0; i < n; ++i)
            cells += "\t" + ToAnsi(StringGrid1->Cell(ExaminePrintColumn + i, t));
        report.Println(cells);
    }
    report.SetBold(false);
    report.SetTabShade(0);
    ExaminePrintColumn += n;
    if (ExaminePrintColumn >= columns) return false;
    return report.YPos() + (report.YPos() - y0) > PrintJobState.PrintArea.Bottom;
}
