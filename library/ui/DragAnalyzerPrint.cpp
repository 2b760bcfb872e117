// The drag analyzer on paper and in a picture file: a portrait page with the heading,
// the chart as a picture, a rule and the inputs of the shown traces side by side in
// columns headed in their trace colours; and the chart saved as a bitmap.
#include "DragAnalyzerForm.h"

#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/PrintState.h"
#include "core/ViewState.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/report/ReportCanvas.h"
#include "views/TraceColumnsPrint.h"

#include <QCheckBox>
#include <QToolButton>
#include <algorithm>
#include <vector>

namespace {

constexpr const char* PrintJobTitle = "Print Drag Analyzer";

// The inputs under the chart: black values, the vital zone always.
const TTraceColumnsStyle DragToolColumns{0.1, 1, 0, 0.01, TVitalZoneRow::Always};

} // namespace

QImage TfrmDragTool::ChartPicture() {
    return Chart1->ToImage(Qt::white);
}

void TfrmDragTool::StartPrint() {
    if (!DesktopSettings.PrintAllowSetup && !DesktopSettings.PrintPortrait)
        ShowMessage("This report always prints using Portrait Orientation", TMsgDlgType::mtInformation);
    ViewHost().RunPortraitPrintJob(pjDragTool, PrintJobTitle);
}

void TfrmDragTool::PrintPage(TBaseReport& report) {
    report.SetPen(0, TPenStyle::Solid, 0, TPenMode::Copy);
    report.SetPenPixels(1);
    report.SetFont(PrintFontName, 20);
    report.AdjustLine();
    report.SetYPos(PrintJobState.PrintArea.Top + 0.2);
    report.SetBold(true);
    report.PrintCenter(TrimBlanks(PrintHeadingText()), PrintJobState.PrintArea.CenterX);
    // Our canvas places a line below its position: the picture starts under the heading.
    const double headingBottom = PrintJobState.PrintArea.Top + 0.2 + report.LineHeight();
    report.ClearTabs();
    report.SetFont(PrintFontName, 11);
    report.AdjustLine();
    const double y =
        PrintChartImage(report, std::max(PrintJobState.PrintArea.Top + 0.4, headingBottom + 0.05));
    report.SetFont(PrintFontName, 11);
    report.SetPenPixels(2);
    report.MoveTo(report.MarginLeft() + 0.5, y + 0.1);
    report.LineTo(report.PageWidth() - report.MarginRight() - 0.5, y + 0.1);
    report.SetPenPixels(1);
    report.SetYPos(y + 0.55);
    PrintInputs(report);
}

std::vector<int> TfrmDragTool::PrintedTraces() const {
    std::vector<int> traces;
    for (int t = 1; t <= 3; ++t)
        if (cbTraceActive[t]->isChecked()) traces.push_back(t);
    return traces;
}

double TfrmDragTool::PrintChartImage(TBaseReport& report, double top) {
    const double hmax = PictureHeightAboveColumns(ViewHost().ResultRecord(), PrintedTraces());
    const QImage picture = ChartPicture();
    const double aspect = picture.width() > 0 ? static_cast<double>(picture.height()) / picture.width() : 1.0;
    double w = 6.0;
    double h = w * aspect;
    while (h > hmax && w > 0.2) {
        w -= 0.1;
        h = w * aspect;
    }
    report.StretchDraw(PrintJobState.PrintArea.CenterX - w / 2, top, PrintJobState.PrintArea.CenterX + w / 2,
                       top + h, picture);
    return top + h;
}

void TfrmDragTool::PrintInputs(TBaseReport& report) {
    std::array<TColor, 4> colours{};
    for (int t = 1; t <= 3; ++t)
        colours[static_cast<std::size_t>(t)] = QColorToColor(traceColors_[t]);
    PrintTraceColumns(report, ViewHost().ResultRecord(), PrintedTraces(), colours, DragToolColumns);
}

void TfrmDragTool::sbnImageToFileClick() {
    const QImage picture = ChartPicture();
    const QString path =
        AskBitmapFileName(ViewHost().DialogOwner(), "Save Image to File", "DragAnalyzer.bmp");
    if (!path.isEmpty()) SaveBitmapFile(picture, path);
}
