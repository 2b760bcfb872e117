// The Explore window on paper and in a picture file: the heading, the chart's picture or
// the target drawn again at print size, the target's settings line, a rule, and the
// inputs of the plotted traces side by side in their colours.
#include "TravisorPrint.h"

#include "TravisorForm.h"
#include "TravisorRules.h"

#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/PrintState.h"
#include "core/ViewSettings.h"
#include "platform/Colors.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/report/ReportCanvas.h"
#include "views/TraceColumnsPrint.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* PrintFont = "Times New Roman";
constexpr int SettingsLineSmallest = 7; // points: the settings line shrinks no further

TColor ToColor(const QColor& c) { return QColorToColor(c); }

// The inputs under the picture: black values close to their labels, no vital zone.
const TTraceColumnsStyle ExploreColumns{0, 1, 0, 0, TVitalZoneRow::Never};

} // namespace

// ---- Pictures ----------------------------------------------------------------------------------------

void TTravisorPrint::OutputPicture() {
    if (form_.DisplayTab() == "Target") {
        bitmap_ = form_.Target().PrintSizePicture();
    } else {
        bitmap_ = form_.Charts().Picture();
        // The next screen drawing makes a screen-size target again.
        form_.Target().Invalidate();
    }
}

// ---- Printing ------------------------------------------------------------------------------------------

void TTravisorPrint::StartPrint() {
    if (!DesktopSettings.PrintAllowSetup && !DesktopSettings.PrintPortrait) ShowMessage("This report always prints using Portrait Orientation");
    form_.ViewHost().RunPortraitPrintJob(pjTravisor, "Print Explore");
}

void TTravisorPrint::PrintPage(TBaseReport& report) {
    OutputPicture();
    report.SetFont(PrintFont, 20);
    report.SetPen(0, TPenStyle::Solid, 0.01, TPenMode::Copy);
    report.SetYPos(PrintJobState.PrintArea.Top + 0.2);
    report.SetBold(true);
    report.PrintCenter(PrintHeadingText(), PrintJobState.PrintArea.CenterX);
    // Our canvas writes a line below its position: the picture starts under the heading.
    const double headingBottom = PrintJobState.PrintArea.Top + 0.2 + report.LineHeight();
    report.ClearTabs();
    report.SetFont(PrintFont, 11);
    report.SetBold(false);
    const double y = PrintImage(report, std::max(PrintJobState.PrintArea.Top + 0.4, headingBottom));
    report.SetFont(PrintFont, 11);
    const double left = report.MarginLeft() + 0.5, right = report.PageWidth() - report.MarginRight() - 0.5;
    auto rule = [&](double at) {
        report.SetPenPixels(2);
        report.MoveTo(left, at);
        report.LineTo(right, at);
        report.SetPen(0, TPenStyle::Solid, 0.01, TPenMode::Copy);
    };
    if (form_.DisplayTab() == "Target") {
        const TResultData& data = form_.Results();
        const std::string range = data.RangeUnit();
        std::string line = ViewSettings.TravisorPlotPaths
                               ? "Range scale: " + GroupedNumber(data.ScaleMax, data.DecimalSep) + " " + range + "    "
                               : std::string(9, ' ');
        const std::string target =
            "Target Range: " + GroupedNumber(ViewSettings.TravisorTargetRange, data.DecimalSep) + " " + range;
        const std::string windage = ToAnsi(form_.Target().ShownWindage());
        if (ViewSettings.TravisorStrikeAreas)
            line = TrimBlanks(line) + "    " + target + "    Strike area radius: " + ToAnsi(form_.Target().ShownStrikeRadius()) +
                   "    Windage Adjustment: " + windage;
        else
            line += "    " + target + "        Windage Adjustment: " + windage;
        // The line stands on y + 0.2 inch and the rule runs 0.15 inch below it, clear of
        // the letters' descenders. It keeps within the margins: where it is wider than the
        // print area, a smaller font (the strike areas make it longest).
        for (int size = 10;
             size >= SettingsLineSmallest && report.TextWidth(line) > PrintJobState.PrintArea.Width; --size)
            report.SetFont(PrintFont, size);
        report.SetBaseline(y + 0.2);
        report.PrintCenter(line, PrintJobState.PrintArea.CenterX);
        report.SetFont(PrintFont, 11);
        rule(y + 0.35);
        report.SetYPos(y + 0.8);
    } else {
        rule(y + 0.1);
        report.SetYPos(y + 0.55);
    }
    PrintInputs(report);
}

std::vector<int> TTravisorPrint::PlottedTraces() const {
    std::vector<int> traces;
    for (int t = 1; t <= 3; ++t)
        if (form_.PlotBoxChecked(t)) traces.push_back(t);
    return traces;
}

double TTravisorPrint::PrintImage(TBaseReport& report, double y) {
    const double limit = PictureHeightAboveColumns(form_.ViewHost().ResultRecord(), PlottedTraces());
    const double ratio = bitmap_.width() > 0 ? static_cast<double>(bitmap_.height()) / bitmap_.width() : 1;
    double w = 6.0;
    while (ratio * w > limit && w > 0.1) w -= 0.1;
    report.StretchDraw(PrintJobState.PrintArea.CenterX - w / 2, y, PrintJobState.PrintArea.CenterX + w / 2,
                       y + ratio * w, bitmap_);
    return y + ratio * w;
}

void TTravisorPrint::PrintInputs(TBaseReport& report) {
    std::array<TColor, 4> colours{};
    for (int t = 1; t <= 3; ++t) colours[static_cast<std::size_t>(t)] = ToColor(form_.TraceColor(t));
    PrintTraceColumns(report, form_.ViewHost().ResultRecord(), PlottedTraces(), colours, ExploreColumns);
}

// ---- The image file -------------------------------------------------------------------------------------

void TTravisorPrint::SaveImageToFile() {
    const bool target = form_.DisplayTab() == "Target";
    OutputPicture();
    const QImage picture = bitmap_;
    const QString name = AskBitmapFileName(form_.ViewHost().DialogOwner(),
                                           target ? "Save Target Image To File" : "Save Graph Image To File",
                                           "Explore_" + form_.DisplayTab() + ".bmp");
    if (!name.isEmpty()) SaveBitmapFile(picture, name);
    if (target) form_.DrawDisplay();
}
