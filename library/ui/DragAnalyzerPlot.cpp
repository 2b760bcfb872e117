// The drag analyzer's chart: the curves of the drawn traces within the velocity window,
// the Mach 1 bars, titles, legend, grid and axes, on the chart the window hands in.
#include "DragAnalyzerPlot.h"

#include "core/Constants.h"
#include "core/GenRtn.h"
#include "core/IntConversion.h"
#include "graphs/ChartViews.h"
#include "platform/Chart.h"
#include "platform/Messages.h"

#include <algorithm>

namespace {

constexpr double MetroSoundSpeed = 1120.27;
constexpr float Gravity = 32.1741f;

int Round(double x) { return RoundToInt(x); }

// The velocity axis's value of a velocity in f/s.
double VelocityX(double f, const TResultData& results, const TDragPlotOptions& options) {
    if (options.VelocityAsMach) return f / MetroSoundSpeed;
    return results.Metric ? f * MeterPerFootDbl : f;
}

} // namespace

void TDragAnalyzerPlot::ApplyAxes(TChart& chart, const TResultData& results,
                                  const TDragPlotOptions& options) {
    SetChartTitleFonts(chart, 12, 10);
    chart.SetTitleColor(Qt::black);
    chart.SetTitle(options.ShowTitle ? options.Title : QString());
    chart.SetLegendVisible(options.ShowLegend);
    chart.SetGridVisible(TChartAxis::Left, options.ShowGrid);
    chart.SetGridVisible(TChartAxis::Bottom, options.ShowGrid);
    QString bottom = results.Metric ? "Ground Velocity M/S" : "Ground Velocity F/S";
    if (options.VelocityAsMach) bottom = "Ground Velocity as Metro Std. Mach Number";
    chart.SetAxisTitle(TChartAxis::Bottom, bottom);
    chart.SetAxisTitle(TChartAxis::Left, "Drag in G's");
    chart.SetAxisInverted(TChartAxis::Bottom, options.InvertVelocity);
    chart.SetAxisAutomatic(TChartAxis::Bottom);
    chart.SetAxisAutomatic(TChartAxis::Left);
}

void TDragAnalyzerPlot::AddTraceSeries(TChart& chart, int t, const TResultData& results,
                                       const TDragPlotTraces& traces, const TDragPlotOptions& options,
                                       float& gMin, float& gMax) {
    const auto ts = static_cast<std::size_t>(t);
    TTraceSeries& s = series_[ts];
    s.Curve = chart.AddSeries();
    s.Curve->SetWidth(2);
    s.Curve->SetInLegend(false);
    s.Curve->SetColor(traces.Colors[ts]);
    s.Legend = chart.AddSeries();
    s.Legend->SetWidth(5);
    s.Legend->SetColor(traces.Colors[ts]);
    s.Legend->SetTitle(options.UseTraceName ? FromAnsi(TrimBlanks(traces.Names[ts])) + "  "
                                            : QString("Trace %1  ").arg(t));
    const TDragTraceData& d = traces.Data[ts];
    QList<QPointF> points;
    for (int k = 1; k <= d.TableCount; ++k) {
        const int f = (k + d.TableFirstIndex) * d.TableStep;
        if (f >= traces.MinVelocity) {
            const float g = d.CurveGs[static_cast<std::size_t>(k)];
            points.append(QPointF(VelocityX(f, results, options), g));
            gMin = std::min(gMin, g);
            gMax = std::max(gMax, g);
        }
        if (f >= traces.MaxVelocity) break;
    }
    s.Curve->SetPoints(points);
}

void TDragAnalyzerPlot::AddMachBars(TChart& chart, const TResultData& results, const TDragPlotTraces& traces,
                                    const TDragPlotOptions& options, float gMin, float gMax) {
    if (!options.MachBars) return;
    for (int t = 1; t <= 3; ++t) {
        const auto ts = static_cast<std::size_t>(t);
        TTraceSeries& s = series_[ts];
        if (!s.Curve) continue;
        s.MachBar = chart.AddSeries();
        s.MachBar->SetWidth(2);
        s.MachBar->SetInLegend(false);
        s.MachBar->SetColor(traces.Colors[ts]);
        const TDragTraceData& d = traces.Data[ts];
        const double ground = d.SoundSpeed + d.WindComponent;
        const int g = Round(ground);
        if (!(traces.MinVelocity < g && g < traces.MaxVelocity)) continue;
        const int va = Round(d.SoundSpeed * d.SoundRatio);
        // A table that does not reach Mach 1 has no coefficient there, and no bar.
        const float bc = BandBCAt(d, MetroSoundSpeed);
        if (bc <= 0) continue;
        const double G = DecelerationAt(d, t, va, bc) / Gravity * SlopeDensityFactor(d, t, va, results);
        const double o = (gMax - gMin) * 0.015;
        const double x = VelocityX(ground, results, options);
        s.MachBar->SetPoints({QPointF(x, G + o), QPointF(x, G - o)});
    }
}

void TDragAnalyzerPlot::Draw(TChart& chart, const TResultData& results, const TDragPlotTraces& traces,
                             const TDragPlotOptions& options) {
    ApplyAxes(chart, results, options);
    DrawCurves(chart, results, traces, options);
}

void TDragAnalyzerPlot::DrawCurves(TChart& chart, const TResultData& results, const TDragPlotTraces& traces,
                                   const TDragPlotOptions& options) {
    chart.RemoveAllSeries();
    series_.fill(TTraceSeries{});
    float gMin = 9000, gMax = 0;
    for (int t = 1; t <= 3; ++t)
        if (traces.Drawn[static_cast<std::size_t>(t)])
            AddTraceSeries(chart, t, results, traces, options, gMin, gMax);
    AddMachBars(chart, results, traces, options, gMin, gMax);
    chart.Refresh();
}

void TDragAnalyzerPlot::LegendClick(TChart& chart, TChartSeries* series) {
    // The legend lists a trace by its own empty series: its box switches the trace's curve
    // and Mach bar with it.
    for (const TTraceSeries& s : series_) {
        if (!series || s.Legend != series) continue;
        for (TChartSeries* shown : {s.Curve, s.MachBar})
            if (shown) shown->SetActive(series->Active());
    }
    chart.Refresh();
}
