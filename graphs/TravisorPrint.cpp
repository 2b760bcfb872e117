// The Explore window on paper and in a picture file: the heading, the chart's picture or
// the target drawn again at print size, the target's settings line, a rule, and the
// inputs of the plotted traces side by side in their colours.
#include "TravisorPrint.h"

#include "TravisorForm.h"
#include "TravisorRules.h"

#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/PrintState.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Colors.h"
#include "platform/Messages.h"
#include "platform/PictureFile.h"
#include "platform/report/ReportCanvas.h"
#include "shell/TraceWindow.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr const char* PrintFont = "Times New Roman";
constexpr int SettingsLineSmallest = 7; // points: the settings line shrinks no further

TColor ToColor(const QColor& c) { return QColorToColor(c); }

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

double TTravisorPrint::PrintImage(TBaseReport& report, double y) {
    int extra = 0;
    for (int t = 1; t <= 3; ++t) {
        if (!form_.PlotBoxChecked(t)) continue;
        const bool spin = SharedState.SpinDriftOn[t], coriolis = SharedState.CoriolisOn[t];
        extra = std::max(extra, spin && coriolis ? 6 : (spin ? 4 : (coriolis ? 2 : 0)));
    }
    const double limit = 4.5 - extra * 0.15;
    const double ratio = bitmap_.width() > 0 ? static_cast<double>(bitmap_.height()) / bitmap_.width() : 1;
    double w = 6.0;
    while (ratio * w > limit && w > 0.1) w -= 0.1;
    report.StretchDraw(PrintJobState.PrintArea.CenterX - w / 2, y, PrintJobState.PrintArea.CenterX + w / 2,
                       y + ratio * w, bitmap_);
    return y + ratio * w;
}

void TTravisorPrint::PrintInputs(TBaseReport& report) {
    std::vector<int> traces;
    for (int t = 1; t <= 3; ++t)
        if (form_.PlotBoxChecked(t)) traces.push_back(t);
    if (traces.empty()) return;
    const int n = static_cast<int>(traces.size());
    double m = PrintJobState.PrintArea.Width;
    while (PrintJobState.PrintArea.CenterX - m / 2 < 0.5 && m > 0.1)
        m -= 0.1;
    const double column = m / n;
    // The largest font from 12 points down in which the widest text fits a column.
    std::vector<std::string> samples{"Temperature:   Edit10   Lab 25"};
    for (int t : traces) samples.push_back("Name:  " + form_.EditText(t, tf::TraceName));
    int size = 12;
    double s = 0;
    for (;; --size) {
        report.SetFont(PrintFont, size);
        s = 0;
        for (const std::string& text : samples) s = std::max(s, report.TextWidth(text));
        if (s <= column || size <= 1) break;
    }
    std::vector<double> x;
    for (int k = 0; k < n; ++k)
        x.push_back(n == 1 ? PrintJobState.PrintArea.CenterX - s / 2
                           : PrintJobState.PrintArea.CenterX - m / 2 + k * column);
    auto widthOf = [&](const std::string& text, bool bold) {
        report.SetBold(bold);
        const double w = report.TextWidth(text);
        report.SetBold(false);
        return w;
    };

    // Header line in the traces' colours.
    report.ClearTabs();
    for (int k = 0; k < n; ++k) report.SetTab(x[static_cast<std::size_t>(k)], TTabJustify::Left, column);
    report.SetBold(true);
    for (int k = 0; k < n; ++k) {
        const int t = traces[static_cast<std::size_t>(k)];
        report.SetFontColor(ToColor(form_.TraceColor(t)));
        report.Print("\t------------ Trace " + std::to_string(t) + " ------------");
    }
    report.NewLine();
    report.SetFontColor(0);

    // Name, category and Find.
    report.ClearTabs();
    const double nameWidth = widthOf("Name: ", true);
    for (int k = 0; k < n; ++k) {
        report.SetTab(x[static_cast<std::size_t>(k)], TTabJustify::Right, nameWidth);
        report.SetTabAfter(TTabJustify::Left, s);
    }
    auto row = [&](const std::function<std::string(int)>& label, const std::function<std::string(int)>& value,
                   const std::function<std::string(int)>& unit) {
        for (int t : traces) {
            report.SetBold(true);
            report.Print(label(t));
            report.SetBold(false);
            report.Print("\t" + value(t));
            if (unit) {
                report.SetBold(true);
                report.Print("\t" + unit(t));
                report.SetBold(false);
            }
        }
        report.NewLine();
    };
    auto fixed = [](const std::string& text) { return [text](int) { return text; }; };
    auto edit = [this](int field) { return [this, field](int t) { return form_.EditText(t, field); }; };
    row(fixed("\tName: "), edit(tf::TraceName), nullptr);
    row(fixed("\tCateg: "), edit(tf::Category), nullptr);
    row(fixed("\tFind: "), edit(tf::FindText), nullptr);

    // The inputs with their units.
    report.ClearTabs();
    const double labelWidth = widthOf("Temperature:   ", true), valueWidth = widthOf("Edit16  ", false),
                 unitWidth = widthOf("Lab 28  ", true);
    for (int k = 0; k < n; ++k) {
        report.SetTab(x[static_cast<std::size_t>(k)], TTabJustify::Right, labelWidth);
        report.SetTabAfter(TTabJustify::Left, valueWidth);
        report.SetTabAfter(TTabJustify::Left, unitWidth);
    }
    row([this](int t) { return "\t" + form_.Results().Input(t, tf::DragTableName).str() + " BC:  "; }, edit(tf::BC),
        [](int t) { return MultiBCMark(t); });
    const TResultData& data = form_.Results();
    const TUnitLabels& lbl = data.Labels;
    row(fixed("\tMuzzle Vel:  "), edit(tf::MuzzleVel), fixed(lbl.Velocity.str()));
    row(fixed("\tSight Adj:  "), edit(tf::SightAdj), fixed(data.SightUnitSymbol.str()));
    row([this](int t) { return "\t" + form_.EditText(t, tf::ZeroOffset) + " Rng:  "; }, edit(tf::ZeroRange),
        fixed(data.RangeUnit()));
    row(fixed("\tBullet Wgt:  "), edit(tf::BulletWgt), fixed(lbl.BulletWgt.str()));
    row(fixed("\tAltitude:  "), edit(tf::Altitude), fixed(lbl.Distance.str()));
    row(fixed("\tTemperature:  "), edit(tf::Temperature), fixed(lbl.Temperature.str()));
    row(fixed("\tPressure:  "), edit(tf::Pressure), fixed(lbl.MmOrIn.str() + " Hg"));
    row(fixed("\tHumidity:  "), edit(tf::Humidity), fixed("%"));
    row(fixed("\tWind Speed:  "), edit(tf::WindSpeed), fixed(lbl.WindSpeed.str()));
    row(fixed("\tWind Dir:  "), edit(tf::WindClock), fixed("o'clk"));
    row(fixed("\tRange Slope:  "), edit(tf::RangeSlope), fixed("deg"));
    row(fixed("\tSight Height:  "), edit(tf::SightHeight), fixed(lbl.CmOrIn.str()));

    // Spin drift, then Coriolis, column by column from where the block above ended.
    auto spinText = [](int t, int i) {
        if (TraceForms[static_cast<std::size_t>(t)])
            return TraceForms[static_cast<std::size_t>(t)]->FieldText(fn::FirstSpinField + i - 1);
        return SharedState.SpinDriftInputs[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)].str();
    };
    std::vector<double> ends(static_cast<std::size_t>(n), report.YPos());
    auto columnRows = [&](int k, const std::vector<std::array<std::string, 3>>& rows) {
        const std::string prefix(static_cast<std::size_t>(1 + 3 * k), '\t');
        report.SetYPos(ends[static_cast<std::size_t>(k)]);
        for (const auto& r : rows) {
            report.SetBold(true);
            report.Print(prefix + r[0]);
            report.SetBold(false);
            report.Print("\t" + r[1]);
            report.SetBold(true);
            report.Print("\t" + r[2]);
            report.SetBold(false);
            report.NewLine();
        }
        ends[static_cast<std::size_t>(k)] = report.YPos();
    };
    for (int k = 0; k < n; ++k) {
        const int t = traces[static_cast<std::size_t>(k)];
        std::vector<std::array<std::string, 3>> rows{
            {"Spin Drift:  ", SharedState.SpinDriftOn[t] ? "On" : "Off", ""}};
        if (SharedState.SpinDriftOn[t]) {
            rows.push_back({"Barrel Twist:  ", spinText(t, 1), lbl.CmOrIn.str() + "/trn"});
            rows.push_back({"Twist Dir:  ", SharedState.TwistRight[t] ? "Right" : "Left", ""});
            rows.push_back({"Bullet Len:  ", spinText(t, 2), lbl.CmOrIn.str()});
            rows.push_back({"Bullet Dia:  ", spinText(t, 3), lbl.CmOrIn.str()});
        }
        columnRows(k, rows);
    }
    for (int k = 0; k < n; ++k) {
        const int t = traces[static_cast<std::size_t>(k)];
        std::vector<std::array<std::string, 3>> rows{
            {"Coriolis:  ", SharedState.CoriolisOn[t] ? "On" : "Off", ""}};
        if (SharedState.CoriolisOn[t]) {
            rows.push_back({"Shooting Dir:  ", spinText(t, 4), "deg"});
            rows.push_back({"Latitude:  ", spinText(t, 5), "deg"});
        }
        columnRows(k, rows);
    }
    report.SetYPos(*std::max_element(ends.begin(), ends.end()));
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
