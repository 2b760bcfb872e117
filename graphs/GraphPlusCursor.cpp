// The chart graph's cursor and data grid: a click on the plot puts a dashed vertical
// line there, and the grid under the chart shows every shown trace's values at that
// range or time, interpolated between the two neighbouring rows.
#include "GraphPlusForm.h"
#include "GraphPlusTexts.h"

#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/RangeSteps.h"
#include "core/ViewSettings.h"
#include "platform/Chart.h"
#include "platform/Messages.h"
#include "views/FrozenGrid.h"

#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <cmath>
#include <optional>

namespace {

constexpr int GridOpenHeight = 130;
constexpr int GridClosedHeight = 20;

// Fixed notation with the locale's decimal separator, as every number of the program is
// shown: a value that rounds to zero shows no sign ("0.00", not "-0.00").
QString Fixed(double value, int decimals) { return QString::fromLatin1(FormatFixed(value, 15, decimals).c_str()); }

struct TGridColumn {
    int WidthEnglish, WidthMetric;
};
// The data columns by quantity.
constexpr TGridColumn GridColumns[] = {{105, 100}, {85, 80}, {90, 95},   {115, 125}, {90, 80},
                                       {105, 105}, {85, 90}, {115, 115}, {105, 105}};
static_assert(std::size(GridColumns) == ResultQuantityCount);

// Finds the rows lo..hi around x in a rising sequence value(0..rows); both the same row
// when x is one of the values.
template <class F> void Bracket(double x, int rows, F value, int& lo, int& hi) {
    lo = 0;
    hi = rows;
    for (int n = 0; n < 20 && hi - lo > 1; ++n) {
        const int mid = (lo + hi) / 2;
        if (x < value(mid)) hi = mid;
        else if (x > value(mid)) lo = mid;
        else {
            lo = hi = mid;
            return;
        }
    }
}

} // namespace

void TfrmGraphPlus::SetCursorAtValue(double x) {
    int lo = Chart1->AxisStartPixel(TChartAxis::Bottom);
    int hi = Chart1->AxisEndPixel(TChartAxis::Bottom);
    const double vlo = Chart1->PixelToValue(TChartAxis::Bottom, lo);
    const double vhi = Chart1->PixelToValue(TChartAxis::Bottom, hi);
    if (x < vlo || x > vhi) {
        SetCursorAtPixel(hi + 100, 0);
        return;
    }
    SetCursorAtPixel(ValueToPixel(x),
                     (Chart1->AxisStartPixel(TChartAxis::Left) + Chart1->AxisEndPixel(TChartAxis::Left)) / 2);
}

int TfrmGraphPlus::ValueToPixel(double x) {
    int lo = Chart1->AxisStartPixel(TChartAxis::Bottom);
    int hi = Chart1->AxisEndPixel(TChartAxis::Bottom);
    auto value = [this](int px) { return Chart1->PixelToValue(TChartAxis::Bottom, px); };
    for (int n = 0; n < 20 && hi - lo > 1; ++n) {
        const int mid = (lo + hi) / 2;
        if (value(mid) < x) lo = mid;
        else if (value(mid) > x) hi = mid;
        else {
            lo = hi = mid;
            break;
        }
    }
    // Halfway between two pixels goes to the right-hand one.
    return (lo == hi || x - value(lo) < value(hi) - x) ? lo : hi;
}

void TfrmGraphPlus::SetCursorAtPixel(int px, int py) {
    if (px < Chart1->AxisStartPixel(TChartAxis::Bottom) || px > Chart1->AxisEndPixel(TChartAxis::Bottom) ||
        py < Chart1->AxisStartPixel(TChartAxis::Left) || py > Chart1->AxisEndPixel(TChartAxis::Left)) {
        HideCursor();
        return;
    }
    ViewSettings.GraphPlusSettings.CursorPixelX = px;
    ViewSettings.GraphPlusSettings.CursorPixelY = py;
    CursorX = Chart1->PixelToValue(TChartAxis::Bottom, px);
    bool shown = false;
    for (int t = 1; t <= 3; ++t) shown = shown || (TraceOpen[t] && TraceShown[t]);
    if (shown) DrawCursorLine();
    else ClearCursorLine();

    SetGridUnits();
    StringGrid1->SetColCount(TabSet1->count() + 1);
    for (int c = 1; c < StringGrid1->ColCount(); ++c)
        StringGrid1->SetCell(c, 0, TabSet1->tabText(c - 1) + " " +
                                        QString::fromLatin1(GridUnits[static_cast<std::size_t>(c - 1)].c_str()));
    for (int t = 1; t <= 3; ++t) {
        const bool row = TraceOpen[t] && TraceShown[t];
        StringGrid1->SetCell(0, t, row ? QString("       Trace %1:").arg(t) : QString("           ---   "));
        if (!row)
            for (int c = 1; c < StringGrid1->ColCount(); ++c) StringGrid1->SetCell(c, t, QString());
    }
    if (shown) {
        FillGrid(CursorX);
    } else {
        StringGrid1->SetCell(0, 0, QString());
        ViewSettings.GraphPlusSettings.CursorPos = -1.0;
    }
    pnlClientBaseBottom->setFixedHeight(GridOpenHeight);
    ShowGridButtons(false);
}

void TfrmGraphPlus::DrawCursorLine() {
    Chart1->Refresh();
    const double yBottom = Chart1->PixelToValue(TChartAxis::Left, Chart1->AxisEndPixel(TChartAxis::Left));
    const double yTop = Chart1->PixelToValue(TChartAxis::Left, Chart1->AxisStartPixel(TChartAxis::Left));
    const double d = std::fabs(yTop - yBottom) * 0.02;
    TChartSeries* line = Series[4].Series;
    if (!line) return;
    line->Clear();
    line->Add(CursorX, yBottom + d);
    line->Add(CursorX, yTop - d);
    Chart1->Refresh();
    ViewSettings.GraphPlusSettings.CursorOn = true;
}

void TfrmGraphPlus::ClearCursorLine() {
    if (!Series[4].Exists) return;
    Series[4].Series->Clear();
    // The chart shows the cleared line only once it is refreshed.
    Chart1->Refresh();
}

void TfrmGraphPlus::HideCursor() {
    ClearCursorLine();
    ViewSettings.GraphPlusSettings.CursorPixelX = ViewSettings.GraphPlusSettings.CursorPixelY = -1;
    ViewSettings.GraphPlusSettings.CursorPos = -1.0;
    ViewSettings.GraphPlusSettings.CursorOn = false;
    CloseDataGrid();
}

void TfrmGraphPlus::CloseDataGrid() {
    ViewSettings.GraphPlusSettings.CursorOn = false;
    pnlClientBaseBottom->setFixedHeight(GridClosedHeight);
    ShowGridButtons(true);
}

void TfrmGraphPlus::ShowGridButtons(bool closed) {
    btnCloseDataGrid->setVisible(!closed);
    btnOpenDataGrid->setVisible(closed);
    StringGrid1->setVisible(!closed);
    for (QWidget* w : {static_cast<QWidget*>(lblFinePosition), static_cast<QWidget*>(btnFinePosLeft),
                       static_cast<QWidget*>(btnFinePosRight)})
        w->setVisible(!closed);
    btnOpenDataGrid->setEnabled(true);
    btnCloseDataGrid->setEnabled(true);
    Host().ProcessMessages();
}

void TfrmGraphPlus::ClearGrid() {
    StringGrid1->SetCell(0, 0, QString());
    for (int r = 1; r < StringGrid1->RowCount(); ++r)
        for (int c = 1; c < StringGrid1->ColCount(); ++c) StringGrid1->SetCell(c, r, QString());
}

void TfrmGraphPlus::OpenDataGridAtCursor() {
    const double lo = Chart1->AxisMin(TChartAxis::Bottom), hi = Chart1->AxisMax(TChartAxis::Bottom);
    SetCursorAtValue(CursorX >= lo && CursorX <= hi ? CursorX : (lo + hi) / 2);
}

void TfrmGraphPlus::NudgeCursor(int d) {
    const int p = ValueToPixel(CursorX);
    const int start = Chart1->AxisStartPixel(TChartAxis::Bottom), end = Chart1->AxisEndPixel(TChartAxis::Bottom);
    if (start < p + 4 * d && p + 4 * d < end)
        SetCursorAtPixel(p + d, (Chart1->AxisStartPixel(TChartAxis::Left) + Chart1->AxisEndPixel(TChartAxis::Left)) / 2);
}

void TfrmGraphPlus::SetGridUnits() {
    GridAngles = Units.Data.Angle;
    const bool meters = Units.Data.MetricRange;
    const bool rangeAxis = ViewSettings.GraphPlusSettings.XAxis == 0;
    for (int q = 0; q < ResultQuantityCount; ++q)
        GridUnits[static_cast<std::size_t>(q)] = QuantityUnit(q, Units.Data.Metric, Units.Data.ShownAsAngle(q));
    if (!rangeAxis) GridUnits[rqTOF] = meters ? "meters" : "yards"; // the T.O.F. column shows the range
    GridAxisUnit = rangeAxis ? (meters ? "meters" : "yards")
                             : (ViewSettings.GraphPlusSettings.TOFInSeconds ? "Sec." : "Msec.");
}

bool TfrmGraphPlus::GridUnitsChanged() const { return Units.Data.Angle != GridAngles; }

void TfrmGraphPlus::FillGrid(double x) {
    const bool rangeAxis = ViewSettings.GraphPlusSettings.XAxis == 0;
    const int columns = GraphKindTabCount(rangeAxis);
    for (int c = 1; c <= columns; ++c)
        StringGrid1->SetColWidth(c, Units.Data.Metric ? GridColumns[c - 1].WidthMetric : GridColumns[c - 1].WidthEnglish);
    const int rows = Units.Data.RowCount;
    ViewSettings.GraphPlusSettings.CursorPos = x;
    cursorSavedInYards_ = false;
    const TResultData& d = Units.Data;
    const int timeDecimals = ViewSettings.GraphPlusSettings.TOFInSeconds ? 5 : 2;
    StringGrid1->SetCell(0, 0, "@ " + Fixed(x, rangeAxis ? RangeDecimals : timeDecimals) + " " +
                                   QString::fromLatin1(GridAxisUnit.c_str()));
    int lo = 0, hi = 0;
    if (rangeAxis) Bracket(x, rows, [this](int i) { return i * Units.RangeStep; }, lo, hi);
    const double tau = x / Units.TOFFactor;
    for (int t = 1; t <= 3; ++t) {
        const int valid = LastValidRow(d, t, rows);
        bool filled = TraceOpen[t] && TraceShown[t];
        if (filled && !rangeAxis) {
            // The trace must reach the cursor's time.
            filled = valid >= 0 && d.Value(rqTOF, t, valid) >= tau;
            if (filled) Bracket(tau, valid, [&d, t](int i) { return d.Value(rqTOF, t, i); }, lo, hi);
        }
        // Rows the engine could not compute have no values to show.
        filled = filled && hi <= valid;
        double q = 0;
        if (filled && lo != hi) {
            q = rangeAxis ? (x - lo * Units.RangeStep) / (hi * Units.RangeStep - lo * Units.RangeStep)
                          : (tau - d.Value(rqTOF, t, lo)) / (d.Value(rqTOF, t, hi) - d.Value(rqTOF, t, lo));
            if (!std::isfinite(q)) filled = false;
        }
        const double rf = lo * Units.RangeStepFeet + (hi - lo) * Units.RangeStepFeet * q;
        for (int c = 1; c <= StringGrid1->ColCount() - 1; ++c) {
            const int kind = c - 1;
            std::optional<double> value;
            if (filled && c <= columns) {
                const double a = LinearValue(kind, t, lo, Units), b = LinearValue(kind, t, hi, Units);
                value = a + q * (b - a);
                // An angle at the muzzle has no value: the cell stays empty.
                if (Units.ShownAsAngle(kind)) value = rf > 0 ? std::optional(Units.Angle(*value, rf)) : std::nullopt;
            }
            const int decimals = (kind == rqTOF && !rangeAxis) ? RangeDecimals : QuantityInfo(kind).Decimals;
            StringGrid1->SetCell(c, t, value ? Fixed(*value, decimals) : QString());
        }
    }
}

void TfrmGraphPlus::LegendClick() {
    bool any = false;
    for (int t = 1; t <= 3; ++t) {
        TraceShown[t] = Series[t].Exists && Series[t].Series->Active();
        ViewSettings.GraphPlusSettings.TraceShown[t] = TraceShown[t];
        any = any || (TraceOpen[t] && TraceShown[t]);
    }
    if (ViewSettings.GraphPlusSettings.CursorOn) SetCursorAtValue(CursorX);
    if (!ViewSettings.GraphPlusSettings.CursorOn || any) {
        EnablePrintAndFile(true);
    } else {
        ViewSettings.GraphPlusSettings.CursorOn = false;
        CloseDataGrid();
        EnablePrintAndFile(false);
    }
    DrawMachBars();
}

void TfrmGraphPlus::EnablePrintAndFile(bool on) {
    sbnPrint->setEnabled(on);
    sbnImageToFile->setEnabled(on);
}

void TfrmGraphPlus::RestoreCursor() {
    Chart1->Refresh();
    if (ViewSettings.GraphPlusSettings.XAxis == 0 && Units.Data.MetricRange)
        ViewSettings.GraphPlusSettings.CursorPos *= MeterPerYard;
    SetCursorAtValue(ViewSettings.GraphPlusSettings.CursorPos);
}
