#pragma once
// Graph Traces' chart: one series per open trace for the chosen quantity over the range
// window of the slider, against range or time of flight, the dashed zero line, the
// cursor's line and the Mach bars, with the record and units of the last build.
#include "GraphValues.h"

#include <QColor>
#include <array>
#include <string>

class QWidget;
class TChart;
class TChartSeries;
class TfrmGraphPlus;

class TGraphPlusSeries {
public:
    explicit TGraphPlusSeries(TfrmGraphPlus& form) : form_(form) {}

    // The chart "Chart1" on `parent`.
    TChart* BuildChart(QWidget* parent);
    // Draws `data` over the shown stretch of a scale of `scaleMax` range units (the
    // slider's settings), with the titles of the chosen quantity.
    void Build(const TResultData& data, int scaleMax);
    // Takes every series off the chart; the next build makes them anew.
    void Free();
    // The bars where a shown trace falls through the chosen Mach number.
    void DrawMachBars();
    void ApplyColors();
    // The speed of the Mach bars, in Mach.
    void SetMachNumber(double mach) { machNumber_ = mach; }
    // Takes which traces are shown from the legend's boxes; true when an open one is.
    bool TakeLegendMarks();

    TChart* Chart() const { return Chart1; }
    // The series of trace t (1..3), the zero line, the cursor line and trace t's Mach
    // bar; none where the last build made none.
    TChartSeries* Trace(int t) const { return Made(series_[static_cast<std::size_t>(t)]); }
    TChartSeries* ZeroLine() const { return Made(series_[0]); }
    TChartSeries* CursorLine() const { return Made(series_[4]); }
    TChartSeries* MachBar(int t) const { return Made(machBars_[static_cast<std::size_t>(t)]); }
    // The number of traces the last build drew.
    int TraceSeriesCount() const { return seriesCount_; }
    // Trace t is open and shown: it is drawn, and has a row in the data grid.
    bool Plotted(int t) const {
        return traceOpen_[static_cast<std::size_t>(t)] && traceShown_[static_cast<std::size_t>(t)];
    }
    bool Shown(int t) const { return traceShown_[static_cast<std::size_t>(t)]; }
    void SetShown(int t, bool shown) { traceShown_[static_cast<std::size_t>(t)] = shown; }
    // The record and factors of the last build.
    const TGraphUnits& Units() const { return units_; }

private:
    struct TSeriesSlot {
        bool Exists = false;
        TChartSeries* Series = nullptr;
    };
    static TChartSeries* Made(const TSeriesSlot& slot) { return slot.Exists ? slot.Series : nullptr; }
    void CreateSeries();
    void BuildRangeAxis(int rows);
    void BuildTimeAxis(int rows);
    std::string ChartTitleText() const;
    std::string YAxisTitleText() const;

    TfrmGraphPlus& form_;
    TChart* Chart1 = nullptr;
    std::array<TSeriesSlot, 5> series_{};   // 0 zero line, 1..3 traces, 4 cursor line
    std::array<TSeriesSlot, 4> machBars_{}; // [1..3]
    int seriesCount_ = 0;
    std::array<QColor, 5> colors_{};        // as series_
    std::array<bool, 4> traceOpen_{};       // [1..3]
    std::array<bool, 4> traceShown_{};      // [1..3]
    TGraphUnits units_;
    double machNumber_ = 1.0;
    // The rows of the window of the last build.
    int first_ = 0, last_ = 0;
};
