// The chart graph's chart, its colours and its series: one per open trace for the chosen
// kind over the range window of the slider, against range or time of flight, with the
// dashed zero line; about 100 points per trace whatever the scale, and on the time axis
// every trace trimmed to one common time span. Then the Mach bars, where a shown trace
// falls through the chosen Mach number.
#include "GraphPlusSeries.h"

#include "GraphPlusForm.h"
#include "GraphPlusTexts.h"

#include "SoundSpeed.h"
#include "core/DesktopSettings.h"
#include "core/RangeSteps.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/Messages.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace {

// About this many points per trace whatever the scale.
constexpr int PointsPerWindow = 100;

// A value between two rows at a fraction of the way from the first.
double Between(double a, double b, double q) { return a + q * (b - a); }

} // namespace

TChart* TGraphPlusSeries::BuildChart(QWidget* parent) {
    Chart1 = new TChart(parent);
    Chart1->setObjectName("Chart1");
    return Chart1;
}

void TGraphPlusSeries::ApplyColors() {
    Chart1->SetBackground(ColorToQColor(DesktopSettings.GraphWindowColor));
    for (int t = 1; t <= 3; ++t) colors_[static_cast<std::size_t>(t)] = GraphTraceColor(t);
    colors_[0] = GraphColor(ViewState.GraphAxisLineColor);
    for (TChartAxis axis : {TChartAxis::Bottom, TChartAxis::Left}) {
        Chart1->SetAxisLineColor(axis, GraphColor(ViewState.GraphAxisLineColor));
        Chart1->SetAxisLabelColor(axis, GraphColor(ViewState.GraphAxisLineColor));
        Chart1->SetGridColor(axis, GraphColor(ViewState.GraphGridColor));
        Chart1->SetAxisTitleColor(axis, GraphColor(ViewState.GraphAxisLabelColor));
    }
    Chart1->SetLegendBackground(GraphColor(ViewSettings.GraphPlusSettings.LegendColor));
    Chart1->SetTitleColor(GraphColor(ViewState.GraphTitleColor));
    colors_[4] = GraphColor(ViewSettings.GraphPlusSettings.CursorColor);
}

void TGraphPlusSeries::CreateSeries() {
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
        TChartSeries* s = make(machBars_[static_cast<std::size_t>(t)]);
        s->SetWidth(ViewSettings.GraphPlusSettings.MachBarSize);
        s->SetColor(colors_[static_cast<std::size_t>(t)]);
        s->Clear();
        s->SetInLegend(false);
        s->SetAutoscaled(false);
    }
    seriesCount_ = 0;
    for (int t = 1; t <= 3; ++t) {
        const auto k = static_cast<std::size_t>(t);
        if (!traceOpen_[k]) continue;
        TChartSeries* s = make(series_[k]);
        s->SetColor(colors_[k]);
        s->SetWidth(2);
        s->Clear();
        s->SetActive(traceShown_[k]);
        s->SetTitle(QString("Trace %1: ").arg(t) + FromAnsi(units_.Data.Input(t, tf::TraceName).str()) + "    ");
        ++seriesCount_;
    }
    for (std::size_t slot : {0u, 4u}) {
        TChartSeries* s = make(series_[slot]);
        s->SetColor(colors_[slot]);
        s->SetWidth(slot == 0 ? 1 : ViewSettings.GraphPlusSettings.CursorWidth);
        s->SetDashed(true);
        s->Clear();
        s->SetInLegend(false);
        s->SetTitle(QString());
    }
    // The cursor line is drawn into the axes as they are.
    series_[4].Series->SetAutoscaled(false);
}

void TGraphPlusSeries::Free() {
    for (TSeriesSlot& slot : series_) slot = {};
    for (TSeriesSlot& slot : machBars_) slot = {};
    Chart1->RemoveAllSeries();
    seriesCount_ = 0;
}

bool TGraphPlusSeries::TakeLegendMarks() {
    bool any = false;
    for (int t = 1; t <= 3; ++t) {
        const TChartSeries* s = Trace(t);
        const bool shown = s && s->Active();
        traceShown_[static_cast<std::size_t>(t)] = shown;
        ViewSettings.GraphPlusSettings.TraceShown[t] = shown;
        any = any || Plotted(t);
    }
    return any;
}

void TGraphPlusSeries::Build(const TResultData& data, int scaleMax) {
    traceOpen_ = data.TraceOpen;
    // The shown range, in range units.
    const int m = std::max(scaleMax, ViewSettings.GraphPlusSettings.MinPage);
    const int page = ViewSettings.GraphPlusSettings.SliderPage;
    const int p = ViewSettings.GraphPlusSettings.SliderPos;
    const double end = static_cast<double>(p) * (m - page) / m + page;
    const double start = end - page;
    units_ = GraphUnitsOf(data, ViewSettings.GraphPlusSettings.XAxis == 1,
                         ViewSettings.GraphPlusSettings.TOFInSeconds);
    const double step = units_.RangeStep;
    const int rows = data.RowCount;
    first_ = std::clamp(static_cast<int>(std::nearbyint(start / step)), 0, rows);
    last_ = std::clamp(static_cast<int>(std::nearbyint(end / step)), first_, rows);

    CreateSeries();
    Chart1->SetAxisTitle(TChartAxis::Left, QString::fromLatin1(YAxisTitleText().c_str()));
    Chart1->SetTitle(QString::fromLatin1(ChartTitleText().c_str()));
    if (ViewSettings.GraphPlusSettings.XAxis == 0)
        BuildRangeAxis(rows);
    else BuildTimeAxis(rows);
    Chart1->Refresh();
}

void TGraphPlusSeries::BuildRangeAxis(int rows) {
    Chart1->SetAxisTitle(TChartAxis::Bottom, units_.Data.MetricRange ? "Range in Meters" : "Range in Yards");
    const double step = units_.RangeStep;
    TGraphPlusCursor& cursor = form_.Cursor();
    if (ViewSettings.GraphPlusSettings.CursorOn && !(cursor.X() > first_ * step && cursor.X() < last_ * step))
        cursor.CloseGrid();
    const int kind = ViewSettings.GraphPlusSettings.Kind;
    if (KindHasZeroLine(kind, false) && ViewSettings.GraphPlusSettings.ZeroLine) {
        // The line ends where the longest trace still has values.
        int lastRow = first_;
        for (int t = 1; t <= 3; ++t)
            if (traceOpen_[static_cast<std::size_t>(t)])
                lastRow = std::max(lastRow, std::min(last_, LastValidRow(units_.Data, t, rows)));
        series_[0].Series->Add(first_ * step, 0);
        series_[0].Series->Add(lastRow * step, 0);
    }
    for (int t = 1; t <= 3; ++t) {
        if (!traceOpen_[static_cast<std::size_t>(t)]) continue;
        TChartSeries* s = series_[static_cast<std::size_t>(t)].Series;
        int f = first_;
        // Angles have no value at the muzzle, and the zero adjustment is never plotted there.
        if (f == 0 && (units_.ShownAsAngle(kind) || kind == rqZeroAdj)) {
            f = 1;
            if (kind == rqDrop) s->Add(0, 0);
        }
        const int l = std::min(last_, LastValidRow(units_.Data, t, rows));
        QList<QPointF> points = s->Points();
        for (int i : WindowRows(f, l, PointsPerWindow)) points.append(QPointF(i * step, PlottedValue(kind, t, i, units_)));
        s->SetPoints(std::move(points));
    }
}

void TGraphPlusSeries::BuildTimeAxis(int rows) {
    const bool seconds = ViewSettings.GraphPlusSettings.TOFInSeconds;
    Chart1->SetAxisTitle(TChartAxis::Bottom, seconds ? "Time Of Flight in Seconds" : "Time Of Flight in Milliseconds");
    const double factor = units_.TOFFactor;
    const TResultData& d = units_.Data;
    auto tof = [&d](int t, int i) { return d.Value(rqTOF, t, i); };
    std::array<int, 4> lastValid{};
    double tMin = 99999.0, tMax = -1.0;
    for (int t = 1; t <= 3; ++t) {
        const auto k = static_cast<std::size_t>(t);
        if (!traceOpen_[k]) continue;
        lastValid[k] = LastValidRow(d, t, rows);
        if (lastValid[k] < first_) continue;
        tMin = std::min(tMin, tof(t, first_));
        tMax = std::max(tMax, tof(t, std::min(last_, lastValid[k])));
    }
    TGraphPlusCursor& cursor = form_.Cursor();
    if (ViewSettings.GraphPlusSettings.CursorOn && !(cursor.X() / factor > tMin && cursor.X() / factor < tMax))
        cursor.CloseGrid();
    if (tMax < 0) return; // no trace has a value in the window
    const int kind = ViewSettings.GraphPlusSettings.Kind;
    if (KindHasZeroLine(kind, true) && ViewSettings.GraphPlusSettings.ZeroLine) {
        series_[0].Series->Add(tMin * factor, 0);
        series_[0].Series->Add(tMax * factor, 0);
    }
    const bool angle = units_.ShownAsAngle(kind);
    for (int t = 1; t <= 3; ++t) {
        if (!traceOpen_[static_cast<std::size_t>(t)]) continue;
        const int valid = lastValid[static_cast<std::size_t>(t)];
        int f = 0;
        while (f <= valid && tof(t, f) < tMin) ++f;
        if (f > valid) f = 0;
        int l = valid;
        while (l > 0 && tof(t, l) > tMax) --l;
        if (l < 0) l = 0;
        QList<QPointF> points;
        auto y = [&](int i) { return PlottedValue(kind, t, i, units_); };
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
                points.append(QPointF(tMin * factor, y(f) - (y(f) - y(f - 1)) * (tof(t, f) - tMin) / dt));
        }
        for (int i : WindowRows(f, l, PointsPerWindow)) points.append(QPointF(tof(t, i) * factor, y(i)));
        // A trace that stops short of the span (end of the table, or rows it could not
        // compute) ends at its last row with values.
        if (l < rows && l + 1 <= valid && (!angle || l > 0)) {
            const double dt = tof(t, l + 1) - tof(t, l);
            if (dt > 0)
                points.append(QPointF(tMax * factor, y(l) - (y(l) - y(l + 1)) * (tMax - tof(t, l)) / dt));
        }
        series_[static_cast<std::size_t>(t)].Series->SetPoints(std::move(points));
    }
}

std::string TGraphPlusSeries::ChartTitleText() const {
    return GraphKindTitle(ViewSettings.GraphPlusSettings.Kind, ViewSettings.GraphPlusSettings.XAxis == 0);
}

std::string TGraphPlusSeries::YAxisTitleText() const {
    const int kind = ViewSettings.GraphPlusSettings.Kind;
    const bool* flag = AngleFlagOf(kind);
    return GraphKindAxisTitle(kind, ViewSettings.GraphPlusSettings.XAxis == 0, units_.Data.Metric,
                              units_.Data.MetricRange, flag && *flag, units_.Data.SightUnitSymbol.str());
}

// ---- Mach bars -------------------------------------------------------------------------------

void TGraphPlusSeries::DrawMachBars() {
    if (!ViewSettings.GraphPlusSettings.MachBars) return;
    const int rows = units_.Data.RowCount;
    for (int t = 1; t <= 3; ++t)
        if (TChartSeries* bar = MachBar(t)) bar->Clear();
    Chart1->Refresh();
    const double xLo = Chart1->AxisMin(TChartAxis::Bottom), xHi = Chart1->AxisMax(TChartAxis::Bottom);
    const double ySpan = Chart1->AxisMax(TChartAxis::Left) - Chart1->AxisMin(TChartAxis::Left);
    const int kind = ViewSettings.GraphPlusSettings.Kind;
    const TResultData& d = units_.Data;
    for (int t = 1; t <= 3; ++t) {
        TChartSeries* bar = MachBar(t);
        if (!Plotted(t) || !bar) continue;
        const double v = TraceSoundSpeed(d.Inputs[t], d.Metric).SoundSpeed * machNumber_;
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
        const double r = Between(lo * units_.RangeStep, hi * units_.RangeStep, q);
        const double time = Between(d.Value(rqTOF, t, lo), d.Value(rqTOF, t, hi), q);
        const double rf = Between(lo * units_.RangeStepFeet, hi * units_.RangeStepFeet, q);
        const double x = ViewSettings.GraphPlusSettings.XAxis == 0 ? r : time * units_.TOFFactor;
        if (!(xLo < x && x < xHi)) continue;
        double y;
        if (kind == rqTOF)
            y = ViewSettings.GraphPlusSettings.XAxis == 0 ? time : r;
        else y = Between(LinearValue(kind, t, lo, units_), LinearValue(kind, t, hi, units_), q);
        if (units_.ShownAsAngle(kind)) y = units_.Angle(y, rf);
        const int size = std::clamp(ViewSettings.GraphPlusSettings.MachBarSize, 2, 4);
        const double h = std::fabs(ySpan) * 0.01 * size;
        bar->Add(x, y - h);
        bar->Add(x, y + h);
    }
    Chart1->Refresh();
}
