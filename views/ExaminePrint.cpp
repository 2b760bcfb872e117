// The Examine view's printout: on the first page the heading and the inputs of the open
// traces side by side in groups, then the grid cut into bands of range columns that fit
// the page, each a boxed table of the range heads and one row per open trace, carried on
// to further pages as needed.
#include "ExamineForm.h"
#include "FrozenGrid.h"

#include "core/DesktopSettings.h"
#include "core/PrintState.h"
#include "core/SharedState.h"
#include "platform/Messages.h"
#include "platform/report/ReportPage.h"
#include "shell/TraceWindow.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double MinHeaderWidth = 1.0; // inches: the groups never get narrower together
constexpr double MinHeaderFont = 6;    // points: the smallest size the groups shrink to
constexpr TColor LightGrey = 0xD0D0D0;
constexpr unsigned Boxed = blLeft | blRight | blTop | blBottom;

std::string EditText(int t, int n) {
    TTraceWindow* window = TraceForms[static_cast<std::size_t>(t)];
    return window ? window->FieldText(n) : std::string();
}

// The open traces in order, with the left edge of each one's group.
struct TGroups {
    std::vector<int> traces;
    std::vector<double> x;
    double width = 0; // of the sample text: the group's content
};

// One cell of a trace's group line: a label (bold, black or its colour), then TAB and a
// value (navy, regular), then TAB and a unit (bold, black) when it has one.
void PrintCells(TBaseReport& report, const std::string& label, TColor labelColour, const std::string& value,
                const std::string* unit) {
    report.SetBold(true);
    report.SetFontColor(labelColour);
    report.Print(label);
    report.SetBold(false);
    report.SetFontColor(PrintNavy);
    report.Print("\t" + value);
    if (!unit) return;
    report.SetBold(true);
    report.SetFontColor(0);
    report.Print("\t" + *unit);
}

std::string Prefix(std::size_t k) {
    return std::string(1 + 3 * k, '\t');
}

// A line of a trace's own block (spin drift, Coriolis) at the trace's group.
void BlockLine(TBaseReport& report, std::size_t k, const std::string& label, const std::string& value,
               const std::string* unit) {
    PrintCells(report, Prefix(k) + label, 0, value, unit);
    report.NewLine();
}

} // namespace

void TExamineForm::PrintSpeedBtnClick() {
    ViewHost().RunPrintJob(pjExamine, "Print Examine");
}

void TExamineForm::PrintPage(TBaseReport& report) {
    ++PrintJobState.PrintCounter;
    const std::array<bool, 4> open = Results().TraceOpen;
    if (PrintJobState.PrintCounter == 1) {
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
    TGroups g;
    for (int t = 1; t <= 3; ++t)
        if (open[static_cast<std::size_t>(t)]) g.traces.push_back(t);
    const std::size_t n = g.traces.size();
    if (n == 0) return;
    double w = PrintJobState.PrintArea.Width;
    while (PrintJobState.PrintArea.CenterX - w / 2 < 0.5 && w - 0.1 >= MinHeaderWidth)
        w -= 0.1;
    const double left = PrintJobState.PrintArea.CenterX - w / 2, groupWidth = w / static_cast<double>(n);

    std::string sample = "Temperature:   Edit10   Lab 25";
    for (int t : g.traces) {
        const std::string name = "Name:  " + EditText(t, fn::TraceName);
        if (report.TextWidth(name) > report.TextWidth(sample)) sample = name;
    }
    double size = 12;
    report.SetFont(PrintFontName, size);
    while (report.TextWidth(sample) > groupWidth && size - 1 >= MinHeaderFont)
        report.SetFont(PrintFontName, --size);
    g.width = report.TextWidth(sample);
    for (std::size_t k = 0; k < n; ++k)
        g.x.push_back(n == 1 ? PrintJobState.PrintArea.CenterX - g.width / 2
                             : left + static_cast<double>(k) * groupWidth);

    report.SetYPos(report.YPos() + 0.3);
    report.SetBold(true);
    for (std::size_t k = 0; k < n; ++k) {
        report.SetFontColor(colours[static_cast<std::size_t>(g.traces[k])]);
        report.SetXPos(g.x[k]);
        report.Print("------------ Trace " + std::to_string(g.traces[k]) + " ------------");
    }
    report.NewLine();

    // Name, category and Find in two cells.
    const double nameLabel = report.TextWidth("Name: ");
    report.ClearTabs();
    report.SetFontColor(0);
    for (double x : g.x) {
        report.SetTab(x, TTabJustify::Right, nameLabel);
        report.SetTabAfter(TTabJustify::Left, g.width - nameLabel, 0.01);
    }
    const std::pair<const char*, int> named[] = {
        {"\tName: ", fn::TraceName}, {"\tCateg: ", fn::Category}, {"\tFind: ", fn::FindText}};
    for (const auto& [label, field] : named) {
        for (int t : g.traces)
            PrintCells(report, label, 0, EditText(t, field), nullptr);
        report.NewLine();
    }

    // The inputs in three cells: label, value, unit.
    report.SetBold(true);
    const double labelWidth = report.TextWidth("Temperature:   "), unitWidth = report.TextWidth("Lab 28  ");
    report.SetBold(false);
    const double valueWidth = report.TextWidth("Edit16  ");
    report.ClearTabs();
    report.SetFontColor(0);
    for (double x : g.x) {
        report.SetTab(x, TTabJustify::Right, labelWidth);
        report.SetTabAfter(TTabJustify::Left, valueWidth, 0.01);
        report.SetTabAfter(TTabJustify::Left, unitWidth, 0.01);
    }
    bool anyPointBlank = false;
    for (int t : g.traces)
        anyPointBlank = anyPointBlank || EditText(t, fn::FindText) == "Max Pnt Blk Rng";
    struct TRow {
        std::string label; // empty: a label of its own per trace
        int field;
        std::string unit;
    };
    const TResultData& data = Results();
    const TUnitLabels& lbl = data.Labels;
    const std::vector<TRow> rows = {
        {"", fn::BC, ""},
        {"\tMuzzle Vel:  ", fn::MuzzleVel, lbl.Velocity.str()},
        {"\tSight Adj:  ", fn::SightAdj, data.SightUnitSymbol.str()},
        {"", fn::ZeroRange, data.RangeUnit()},
        {"\tVital Zone:  ", fn::VitalZone, lbl.CmOrIn.str()},
        {"\tBullet Wgt:  ", fn::BulletWgt, lbl.BulletWgt.str()},
        {"\tAltitude:  ", fn::Altitude, lbl.Distance.str()},
        {"\tTemperature:  ", fn::Temperature, lbl.Temperature.str()},
        {"\tPressure:  ", fn::Pressure, lbl.MmOrIn.str() + " Hg"},
        {"\tHumidity:  ", fn::Humidity, "%"},
        {"\tWind Speed:  ", fn::WindSpeed, lbl.WindSpeed.str()},
        {"\tWind Dir:  ", fn::WindClock, "o'clk"},
        {"\tRange Slope:  ", fn::RangeSlope, "deg"},
        {"\tSight Height:  ", fn::SightHeight, lbl.CmOrIn.str()},
    };
    for (const TRow& row : rows) {
        if (row.field == fn::VitalZone && !anyPointBlank) continue;
        for (int t : g.traces) {
            std::string label = row.label, unit = row.unit;
            TColor colour = 0;
            if (row.field == fn::BC) {
                label = "\t" + data.Input(t, tf::DragTableName).str() + " BC:  ";
                unit = MultiBCMark(t);
            } else if (row.field == fn::ZeroRange) {
                label = "\t" + EditText(t, fn::ZeroOffset) + " Rng:  ";
            } else if (row.field == fn::VitalZone && EditText(t, fn::FindText) != "Max Pnt Blk Rng") {
                colour = LightGrey;
            }
            PrintCells(report, label, colour, EditText(t, row.field), &unit);
        }
        report.NewLine();
    }

    // Each trace's spin-drift block, then its Coriolis block below it.
    const double top = report.YPos();
    std::vector<double> ends(n, top);
    const std::string perTurn = lbl.CmOrIn.str() + "/trn", length = lbl.CmOrIn.str(),
                      degrees = "deg";
    for (std::size_t k = 0; k < n; ++k) {
        const int t = g.traces[k];
        const auto slot = static_cast<std::size_t>(t);
        report.SetYPos(top);
        BlockLine(report, k, "Spin Drift:  ", SharedState.SpinDriftOn[slot] ? "On" : "Off", nullptr);
        if (SharedState.SpinDriftOn[slot]) {
            BlockLine(report, k, "Barrel Twist:  ", EditText(t, fn::BarrelTwist), &perTurn);
            BlockLine(report, k, "Twist Dir:  ", SharedState.TwistRight[slot] ? "Right" : "Left", nullptr);
            BlockLine(report, k, "Bullet Len:  ", EditText(t, fn::BulletLength), &length);
            BlockLine(report, k, "Bullet Dia:  ", EditText(t, fn::BulletDiameter), &length);
        }
        ends[k] = report.YPos();
    }
    for (std::size_t k = 0; k < n; ++k) {
        const int t = g.traces[k];
        const auto slot = static_cast<std::size_t>(t);
        report.SetYPos(ends[k]);
        BlockLine(report, k, "Coriolis:  ", SharedState.CoriolisOn[slot] ? "On" : "Off", nullptr);
        if (SharedState.CoriolisOn[slot]) {
            BlockLine(report, k, "Shooting Dir:  ", EditText(t, fn::ShootingDir), &degrees);
            BlockLine(report, k, "Latitude:  ", EditText(t, fn::Latitude), &degrees);
        }
        ends[k] = report.YPos();
    }
    report.SetYPos(*std::max_element(ends.begin(), ends.end()));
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
