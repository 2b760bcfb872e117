// The drag analyzer on paper and in a picture file: a portrait page with the heading,
// the chart as a picture, a rule and the inputs of the shown traces side by side in
// columns headed in their trace colours; and the chart saved as a bitmap.
#include "DragAnalyzerForm.h"

#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/PrintState.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/report/ReportCanvas.h"
#include "shell/TraceWindow.h"

#include <QCheckBox>
#include <QToolButton>
#include <algorithm>
#include <vector>

namespace {

constexpr const char* PrintJobTitle = "Print Drag Analyzer";

std::string EditText(int t, int field) {
    if (const TTraceWindow* window = TraceForms[static_cast<std::size_t>(t)]) return window->FieldText(field);
    return {};
}

// One printed column: its trace, left edge, tab prefix and where its block has got to.
struct TColumn {
    int Trace = 0;
    double Left = 0;
    std::string Prefix;
    double Y = 0;
};

// A row printed across the columns: label bold, value regular, unit bold, each after a
// tab; the last column ends the line.
void PrintRow(TBaseReport& report, const std::vector<TColumn>& columns,
              const std::function<void(const TColumn&, std::string&, std::string&, std::string&)>& cells,
              bool units) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
        std::string label, value, unit;
        cells(columns[k], label, value, unit);
        const bool last = k + 1 == columns.size();
        report.SetBold(true);
        report.Print("\t" + label);
        report.SetBold(false);
        if (!units) {
            if (last)
                report.Println("\t" + value);
            else
                report.Print("\t" + value);
            continue;
        }
        report.Print("\t" + value);
        report.SetBold(true);
        if (last)
            report.Println("\t" + unit);
        else
            report.Print("\t" + unit);
    }
}

// One line of a column's own block: the label in the column's first stop, then its
// value and unit.
void PrintBlockLine(TBaseReport& report, const TColumn& c, const std::string& label, const std::string& value,
                    const std::string& unit) {
    report.SetBold(true);
    report.Print(c.Prefix + label);
    report.SetBold(false);
    if (unit.empty()) {
        report.Println("\t" + value);
        return;
    }
    report.Print("\t" + value);
    report.SetBold(true);
    report.Println("\t" + unit);
}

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

double TfrmDragTool::PrintChartImage(TBaseReport& report, double top) {
    int extra = 0;
    for (int t = 1; t <= 3; ++t) {
        if (!cbTraceActive[t]->isChecked()) continue;
        const auto s = static_cast<std::size_t>(t);
        extra = std::max(extra, SharedState.SpinDriftOn[s] && SharedState.CoriolisOn[s] ? 6
                                : SharedState.SpinDriftOn[s]                            ? 4
                                : SharedState.CoriolisOn[s]                             ? 2
                                                                                        : 0);
    }
    const double hmax = 4.5 - 0.15 * extra;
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
    std::vector<TColumn> columns;
    for (int t = 1; t <= 3; ++t)
        if (cbTraceActive[t]->isChecked()) columns.push_back({t, 0, "", 0});
    const int n = static_cast<int>(columns.size());
    if (n == 0) return;
    double blockWidth = PrintJobState.PrintArea.Width;
    while (PrintJobState.PrintArea.CenterX - blockWidth / 2 < 0.5 && blockWidth > 0.2)
        blockWidth -= 0.1;
    const double cw = blockWidth / n;

    std::string sizing = "Temperature:   Edit10   Lab 25";
    for (const TColumn& c : columns) {
        const std::string name = "Name:  " + TraceNameText(Results(), c.Trace);
        if (report.TextWidth(name) > report.TextWidth(sizing)) sizing = name;
    }
    int size = 12;
    report.SetFont(PrintFontName, size);
    while (report.TextWidth(sizing) > cw && size > 1)
        report.SetFont(PrintFontName, --size);
    const double mw = report.TextWidth(sizing);
    double left = PrintJobState.PrintArea.CenterX - blockWidth / 2;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        columns[k].Left = n == 1 ? PrintJobState.PrintArea.CenterX - mw / 2 : left;
        columns[k].Prefix = std::string(3 * k + 1, '\t');
        left += cw;
    }

    report.SetBold(true);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        report.SetFontColor(QColorToColor(TraceColor[columns[k].Trace]));
        report.SetXPos(columns[k].Left);
        const std::string heading =
            "------------ Trace " + std::to_string(columns[k].Trace) + " ------------";
        if (k + 1 == columns.size())
            report.Println(heading);
        else
            report.Print(heading);
    }

    const double lw = report.TextWidth("Name: ");
    const double vw = mw - lw;
    report.ClearTabs();
    report.SetFontColor(0);
    for (const TColumn& c : columns) {
        report.SetTab(c.Left, TTabJustify::Right, lw);
        report.SetTabAfter(TTabJustify::Left, vw, 0.01);
    }
    const std::pair<const char*, int> firstRows[] = {
        {"Name: ", fn::TraceName}, {"Categ: ", fn::Category}, {"Find: ", fn::FindText}};
    for (const auto& [label, field] : firstRows)
        PrintRow(
            report, columns,
            [&](const TColumn& c, std::string& l, std::string& v, std::string&) {
                l = label;
                v = EditText(c.Trace, field);
            },
            false);

    report.SetBold(true);
    const double lw2 = report.TextWidth("Temperature:   ");
    const double uw = report.TextWidth("Lab 28  ");
    report.SetBold(false);
    const double vw2 = report.TextWidth("Edit16  ");
    report.ClearTabs();
    for (const TColumn& c : columns) {
        report.SetTab(c.Left, TTabJustify::Right, lw2);
        report.SetTabAfter(TTabJustify::Left, vw2, 0.01);
        report.SetTabAfter(TTabJustify::Left, uw, 0.01);
    }
    struct TRowText {
        std::function<std::string(int)> Label;
        int Field;
        std::function<std::string(int)> Unit;
    };
    auto fixed = [](const std::string& text) { return [text](int) { return text; }; };
    const TResultData& data = Results();
    const TUnitLabels& lbl = data.Labels;
    const TRowText rows[] = {
        {[&data](int t) { return data.Input(t, tf::DragTableName).str() + " BC:  "; }, fn::BC,
         [](int t) { return MultiBCMark(t); }},
        {fixed("Muzzle Vel:  "), fn::MuzzleVel, fixed(lbl.Velocity.str())},
        {fixed("Sight Adj:  "), fn::SightAdj, fixed(data.SightUnitSymbol.str())},
        {[](int t) { return EditText(t, fn::ZeroOffset) + " Rng:  "; }, fn::ZeroRange,
         fixed(data.RangeUnit())},
        {fixed("Vital Zone:  "), fn::VitalZone, fixed(lbl.CmOrIn.str())},
        {fixed("Bullet Wgt:  "), fn::BulletWgt, fixed(lbl.BulletWgt.str())},
        {fixed("Altitude:  "), fn::Altitude, fixed(lbl.Distance.str())},
        {fixed("Temperature:  "), fn::Temperature, fixed(lbl.Temperature.str())},
        {fixed("Pressure:  "), fn::Pressure, fixed(lbl.MmOrIn.str() + " Hg")},
        {fixed("Humidity:  "), fn::Humidity, fixed("%")},
        {fixed("Wind Speed:  "), fn::WindSpeed, fixed(lbl.WindSpeed.str())},
        {fixed("Wind Dir:  "), fn::WindClock, fixed("o'clk")},
        {fixed("Range Slope:  "), fn::RangeSlope, fixed("deg")},
        {fixed("Sight Height:  "), fn::SightHeight, fixed(lbl.CmOrIn.str())},
    };
    for (const TRowText& row : rows)
        PrintRow(
            report, columns,
            [&](const TColumn& c, std::string& l, std::string& v, std::string& u) {
                l = row.Label(c.Trace);
                v = EditText(c.Trace, row.Field);
                u = row.Unit(c.Trace);
            },
            true);

    const std::string inches = lbl.CmOrIn.str();
    for (TColumn& c : columns)
        c.Y = report.YPos();
    for (TColumn& c : columns) {
        const auto s = static_cast<std::size_t>(c.Trace);
        report.SetYPos(c.Y);
        report.SetBold(true);
        report.Print(c.Prefix + "Spin Drift:  ");
        report.SetBold(false);
        report.Println(SharedState.SpinDriftOn[s] ? "\tOn" : "\tOff");
        if (SharedState.SpinDriftOn[s]) {
            PrintBlockLine(report, c, "Barrel Twist:  ", EditText(c.Trace, fn::BarrelTwist), inches + "/trn");
            PrintBlockLine(report, c, "Twist Dir:  ", SharedState.TwistRight[s] ? "Right" : "Left", "");
            PrintBlockLine(report, c, "Bullet Len:  ", EditText(c.Trace, fn::BulletLength), inches);
            PrintBlockLine(report, c, "Bullet Dia:  ", EditText(c.Trace, fn::BulletDiameter), inches);
        }
        c.Y = report.YPos();
    }
    for (TColumn& c : columns) {
        const auto s = static_cast<std::size_t>(c.Trace);
        report.SetYPos(c.Y);
        report.SetBold(true);
        report.Print(c.Prefix + "Coriolis:  ");
        report.SetBold(false);
        report.Println(SharedState.CoriolisOn[s] ? "\tOn" : "\tOff");
        if (SharedState.CoriolisOn[s]) {
            PrintBlockLine(report, c, "Shooting Dir:  ", EditText(c.Trace, fn::ShootingDir), "deg");
            PrintBlockLine(report, c, "Latitude:  ", EditText(c.Trace, fn::Latitude), "deg");
        }
        c.Y = report.YPos();
    }
    double bottom = 0;
    for (const TColumn& c : columns)
        bottom = std::max(bottom, c.Y);
    report.SetYPos(bottom);
}

void TfrmDragTool::sbnImageToFileClick() {
    const QImage picture = ChartPicture();
    const QString path =
        AskBitmapFileName(ViewHost().DialogOwner(), "Save Image to File", "DragAnalyzer.bmp");
    if (!path.isEmpty()) SaveBitmapFile(picture, path);
}
