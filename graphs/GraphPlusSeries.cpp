// The chart graph's series: one per open trace for the chosen kind over the range window
// of the slider, against range or time of flight, with the dashed zero line; about 100
// points per trace whatever the scale, and on the time axis every trace trimmed to one
// common time span. Then the Mach bars, where a shown trace falls through the chosen
// Mach number.
#include "GraphPlusForm.h"
#include "GraphPlusTexts.h"

#include "SoundSpeed.h"
#include "core/RangeSteps.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "platform/Chart.h"
#include "platform/Messages.h"
#include "platform/RangeSlider.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace {

// A value between two rows at a fraction of the way from the first.
double Between(double a, double b, double q) { return a + q * (b - a); }

} // namespace

void TfrmGraphPlus::CreateSeries() {
    Chart1->SetTitle(QString());
    SetChartTitleFonts(*Chart1, 14, 12);
    for (TChartAxis axis : {TChartAxis::Bottom, TChartAxis::Left})
        Chart1->SetGridVisible(axis, ViewSettings.GraphPlusSettings.Grid);
    Chart1->SetLegendVisible(true);
    auto make = [this](TSeriesSlot& slot) {
        if (!slot.Exists) {
            slot.Series = Chart1->AddSeries();
            slot.Exists = true;
        }
        return slot.Series;
    };
    for (int t = 1; t <= 3; ++t) {
        TChartSeries* s = make(MachBarSeries[t]);
        s->SetWidth(ViewSettings.GraphPlusSettings.MachBarSize);
        s->SetColor(SeriesColors[t]);
        s->Clear();
        s->SetInLegend(false);
        s->SetAutoscaled(false);
    }
    SeriesCount = 0;
    for (int t = 1; t <= 3; ++t) {
        if (!TraceOpen[t]) continue;
        TChartSeries* s = make(Series[t]);
        s->SetColor(SeriesColors[t]);
        s->SetWidth(2);
        s->Clear();
        s->SetActive(TraceShown[t]);
        s->SetTitle(QString("Trace %1: ").arg(t) + FromAnsi(Units.Data.Input(t, tf::TraceName).str()) + "    ");
        ++SeriesCount;
    }
    for (int slot : {0, 4}) {
        TChartSeries* s = make(Series[slot]);
        s->SetColor(SeriesColors[slot]);
        s->SetWidth(slot == 0 ? 1 : ViewSettings.GraphPlusSettings.CursorWidth);
        s->SetDashed(true);
        s->Clear();
        s->SetInLegend(false);
        s->SetTitle(QString());
    }
    // The cursor line is drawn into the axes as they are.
    Series[4].Series->SetAutoscaled(false);
}

void TfrmGraphPlus::FreeSeries() {
    for (TSeriesSlot& slot : Series) slot = {};
    for (TSeriesSlot& slot : MachBarSeries) slot = {};
    Chart1->RemoveAllSeries();
    SeriesCount = 0;
}

void TfrmGraphPlus::BuildSeries() {
    if (Activating) return;
    StoreOptions();
    BuildSeries(ViewHost().ResultRecord());
}

void TfrmGraphPlus::BuildSeries(const TResultData& handed) {
    if (Activating) return;
    StoreOptions();
    const TResultData& data = Keep(handed);
    TraceOpen = data.TraceOpen;
    // The shown range, in range units.
    const int m = std::max(SliderMax, ViewSettings.GraphPlusSettings.MinPage);
    const int page = ViewSettings.GraphPlusSettings.SliderPage;
    const int p = ViewSettings.GraphPlusSettings.SliderPos;
    const double end = static_cast<double>(p) * (m - page) / m + page;
    const double start = end - page;
    Units = GraphUnitsOf(data, ViewSettings.GraphPlusSettings.XAxis == 1,
                         ViewSettings.GraphPlusSettings.TOFInSeconds);
    const double step = Units.RangeStep;
    const int rows = data.RowCount;
    First = std::clamp(static_cast<int>(std::nearbyint(start / step)), 0, rows);
    Last = std::clamp(static_cast<int>(std::nearbyint(end / step)), First, rows);

    RangeDecimals = 1;
    CreateSeries();
    Chart1->SetAxisTitle(TChartAxis::Left, QString::fromLatin1(YAxisTitleText().c_str()));
    Chart1->SetTitle(QString::fromLatin1(ChartTitleText().c_str()));
    if (ViewSettings.GraphPlusSettings.XAxis == 0)
        BuildRangeAxis(rows);
    else BuildTimeAxis(rows);
    Chart1->Refresh();

    if (ViewSettings.GraphPlusSettings.CursorOn) {
        if (GridUnitsChanged()) SetCursorAtValue(CursorX);
        else DrawCursorLine();
    }
    DrawMachBars();
}

void TfrmGraphPlus::BuildRangeAxis(int rows) {
    Chart1->SetAxisTitle(TChartAxis::Bottom, Units.Data.MetricRange ? "Range in Meters" : "Range in Yards");
    const double step = Units.RangeStep;
    if (ViewSettings.GraphPlusSettings.CursorOn && !(CursorX > First * step && CursorX < Last * step))
        CloseDataGrid();
    const int kind = ViewSettings.GraphPlusSettings.Kind;
    if (KindHasZeroLine(kind, false) && ViewSettings.GraphPlusSettings.ZeroLine) {
        // The line ends where the longest trace still has values.
        int lastRow = First;
        for (int t = 1; t <= 3; ++t)
            if (TraceOpen[t]) lastRow = std::max(lastRow, std::min(Last, LastValidRow(Units.Data, t, rows)));
        Series[0].Series->Add(First * step, 0);
        Series[0].Series->Add(lastRow * step, 0);
    }
    for (int t = 1; t <= 3; ++t) {
        if (!TraceOpen[t]) continue;
        int f = First;
        // Angles have no value at the muzzle, and the zero adjustment is never plotted there.
        if (f == 0 && (Units.ShownAsAngle(kind) || kind == rqZeroAdj)) {
            f = 1;
            if (kind == rqDrop) Series[t].Series->Add(0, 0);
        }
        const int l = std::min(Last, LastValidRow(Units.Data, t, rows));
        QList<QPointF> points = Series[t].Series->Points();
        for (int i : WindowRows(f, l, PointsPerWindow)) points.append(QPointF(i * step, PlottedValue(kind, t, i, Units)));
        Series[t].Series->SetPoints(std::move(points));
    }
}

void TfrmGraphPlus::BuildTimeAxis(int rows) {
    const bool seconds = ViewSettings.GraphPlusSettings.TOFInSeconds;
    Chart1->SetAxisTitle(TChartAxis::Bottom, seconds ? "Time Of Flight in Seconds" : "Time Of Flight in Milliseconds");
    const double factor = Units.TOFFactor;
    const TResultData& d = Units.Data;
    auto tof = [&d](int t, int i) { return d.Value(rqTOF, t, i); };
    std::array<int, 4> lastValid{};
    TMin = 99999.0;
    TMax = -1.0;
    for (int t = 1; t <= 3; ++t) {
        if (!TraceOpen[t]) continue;
        lastValid[t] = LastValidRow(d, t, rows);
        if (lastValid[t] < First) continue;
        TMin = std::min(TMin, tof(t, First));
        TMax = std::max(TMax, tof(t, std::min(Last, lastValid[t])));
    }
    if (ViewSettings.GraphPlusSettings.CursorOn && !(CursorX / factor > TMin && CursorX / factor < TMax))
        CloseDataGrid();
    if (TMax < 0) return; // no trace has a value in the window
    const int kind = ViewSettings.GraphPlusSettings.Kind;
    if (KindHasZeroLine(kind, true) && ViewSettings.GraphPlusSettings.ZeroLine) {
        Series[0].Series->Add(TMin * factor, 0);
        Series[0].Series->Add(TMax * factor, 0);
    }
    const bool angle = Units.ShownAsAngle(kind);
    for (int t = 1; t <= 3; ++t) {
        if (!TraceOpen[t]) continue;
        const int valid = lastValid[t];
        int f = 0;
        while (f <= valid && tof(t, f) < TMin) ++f;
        if (f > valid) f = 0;
        int l = valid;
        while (l > 0 && tof(t, l) > TMax) --l;
        if (l < 0) l = 0;
        QList<QPointF> points;
        auto y = [&](int i) { return PlottedValue(kind, t, i, Units); };
        bool startPoint = f > 0;
        if (angle && f == 0) {
            startPoint = false;
            f = 1;
            if (kind == rqDrop) points.append(QPointF(tof(t, 0) * factor, 0));
        }
        // The trims to the common span need both rows at a range above 0 for an angle.
        if (startPoint && (!angle || f - 1 > 0)) {
            const double dt = tof(t, f) - tof(t, f - 1);
            if (dt > 0)
                points.append(QPointF(TMin * factor, y(f) - (y(f) - y(f - 1)) * (tof(t, f) - TMin) / dt));
        }
        for (int i : WindowRows(f, l, PointsPerWindow)) points.append(QPointF(tof(t, i) * factor, y(i)));
        // A trace that stops short of the span (end of the table, or rows it could not
        // compute) ends at its last row with values.
        if (l < rows && l + 1 <= valid && (!angle || l > 0)) {
            const double dt = tof(t, l + 1) - tof(t, l);
            if (dt > 0)
                points.append(QPointF(TMax * factor, y(l) - (y(l) - y(l + 1)) * (TMax - tof(t, l)) / dt));
        }
        Series[t].Series->SetPoints(std::move(points));
    }
}

std::string TfrmGraphPlus::ChartTitleText() const {
    return GraphKindTitle(ViewSettings.GraphPlusSettings.Kind, ViewSettings.GraphPlusSettings.XAxis == 0);
}

std::string TfrmGraphPlus::YAxisTitleText() const {
    const int kind = ViewSettings.GraphPlusSettings.Kind;
    const bool* flag = AngleFlagOf(kind);
    return GraphKindAxisTitle(kind, ViewSettings.GraphPlusSettings.XAxis == 0, Units.Data.Metric,
                              Units.Data.MetricRange, flag && *flag, Units.Data.SightUnitSymbol.str());
}

// ---- Mach bars -------------------------------------------------------------------------------

void TfrmGraphPlus::DrawMachBars() {
    if (!ViewSettings.GraphPlusSettings.MachBars) return;
    const int rows = Units.Data.RowCount;
    for (int t = 1; t <= 3; ++t) {
        if (TraceOpen[t] && TraceShown[t]) {
            const TTraceSound sound = TraceSoundSpeed(Units.Data.Inputs[t], Units.Data.Metric);
            SoundSpeed[t] = sound.SoundSpeed;
            HeadWind[t] = sound.HeadWind;
        }
        if (MachBarSeries[t].Exists) MachBarSeries[t].Series->Clear();
    }
    Chart1->Refresh();
    const double xLo = Chart1->AxisMin(TChartAxis::Bottom), xHi = Chart1->AxisMax(TChartAxis::Bottom);
    const double ySpan = Chart1->AxisMax(TChartAxis::Left) - Chart1->AxisMin(TChartAxis::Left);
    const int kind = ViewSettings.GraphPlusSettings.Kind;
    const TResultData& d = Units.Data;
    for (int t = 1; t <= 3; ++t) {
        if (!TraceOpen[t] || !TraceShown[t] || !MachBarSeries[t].Exists) continue;
        const double v = SoundSpeed[t] * MachNumber;
        // Only where the trace has values: a failed trace has no crossing to show.
        const int last = LastValidRow(d, t, rows);
        if (last < 1) continue;
        auto vel = [&d, t](int i) { return d.Value(rqVelocity, t, i); };
        if (!(vel(last) < v && v < vel(0))) continue;
        int lo = 0, hi = last;
        for (int n = 0; n < 20 && hi - lo > 1; ++n) {
            const int mid = (lo + hi) / 2;
            if (v < vel(mid)) lo = mid;
            else if (v > vel(mid)) hi = mid;
            else {
                lo = hi = mid;
                break;
            }
        }
        const double q = lo == hi ? 0.0 : (vel(lo) - v) / (vel(lo) - vel(hi));
        const double r = Between(lo * Units.RangeStep, hi * Units.RangeStep, q);
        const double time = Between(d.Value(rqTOF, t, lo), d.Value(rqTOF, t, hi), q);
        const double rf = Between(lo * Units.RangeStepFeet, hi * Units.RangeStepFeet, q);
        const double x = ViewSettings.GraphPlusSettings.XAxis == 0 ? r : time * Units.TOFFactor;
        if (!(xLo < x && x < xHi)) continue;
        double y;
        if (kind == rqTOF)
            y = ViewSettings.GraphPlusSettings.XAxis == 0 ? time : r;
        else y = Between(LinearValue(kind, t, lo, Units), LinearValue(kind, t, hi, Units), q);
        if (Units.ShownAsAngle(kind)) y = Units.Angle(y, rf);
        const int size = std::clamp(ViewSettings.GraphPlusSettings.MachBarSize, 2, 4);
        const double h = std::fabs(ySpan) * 0.01 * size;
        MachBarSeries[t].Series->Add(x, y - h);
        MachBarSeries[t].Series->Add(x, y + h);
    }
    Chart1->Refresh();
}
