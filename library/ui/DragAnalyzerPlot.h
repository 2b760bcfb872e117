#pragma once
// The drag analyzer's chart: the curves of the drawn traces within the velocity window,
// their legend entries and Mach 1 bars, the titles, legend, grid and axes. The window
// hands it the chart it draws on and what to draw (the traces' data, colours and names,
// the chart controls' choices and the velocity window); the plot keeps only the series
// it made, so that a legend click reaches a trace's curve and bar.
#include "library/DragAnalyzerData.h"

#include <QColor>
#include <QString>
#include <array>

class TChart;
class TChartSeries;

// The chart controls' choices.
struct TDragPlotOptions {
    QString Title; // shown while ShowTitle
    bool ShowTitle = false;
    bool ShowLegend = false;
    bool ShowGrid = false;
    bool VelocityAsMach = false; // the velocity axis in Metro standard Mach numbers
    bool MachBars = false;
    bool UseTraceName = false; // legend entries by the traces' names, else "Trace t"
    bool InvertVelocity = false;
};

// What the chart shows of the traces (t = 1..3), over the velocity window in f/s.
struct TDragPlotTraces {
    const std::array<TDragTraceData, 4>& Data;
    std::array<bool, 4> Drawn{}; // the traces whose curve is drawn
    std::array<QColor, 4> Colors{};
    std::array<std::string, 4> Names{}; // the traces' names, as their windows show them
    int MinVelocity = 0, MaxVelocity = 0;
};

class TDragAnalyzerPlot {
  public:
    // The series of a trace: its curve, its legend entry and its Mach 1 bar.
    struct TTraceSeries {
        TChartSeries* Curve = nullptr;
        TChartSeries* Legend = nullptr;
        TChartSeries* MachBar = nullptr;
    };

    // Titles, legend, grid and axes as the options ask, then the curves and bars.
    void Draw(TChart& chart, const TResultData& results, const TDragPlotTraces& traces,
              const TDragPlotOptions& options);
    // The curves and bars again with the chart's titles and axes as they are.
    void DrawCurves(TChart& chart, const TResultData& results, const TDragPlotTraces& traces,
                    const TDragPlotOptions& options);
    // A legend box was clicked: the trace's curve and bar follow its entry.
    void LegendClick(TChart& chart, TChartSeries* series);

    const TTraceSeries& Series(int t) const { return series_[static_cast<std::size_t>(t)]; }

  private:
    void ApplyAxes(TChart& chart, const TResultData& results, const TDragPlotOptions& options);
    // Adds the curve and legend series of trace t with the points inside the window.
    void AddTraceSeries(TChart& chart, int t, const TResultData& results, const TDragPlotTraces& traces,
                        const TDragPlotOptions& options, float& gMin, float& gMax);
    void AddMachBars(TChart& chart, const TResultData& results, const TDragPlotTraces& traces,
                     const TDragPlotOptions& options, float gMin, float gMax);

    std::array<TTraceSeries, 4> series_{};
};
