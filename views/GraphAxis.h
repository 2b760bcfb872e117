#pragma once
// The classic graph's axis arithmetic: the range labels under the plot, the y scale chosen
// from the plotted points with the magnification, the tick values and their decimals, the
// baseline and zero line, and the constants with which the crosshair readout turns a
// logical position back into a range and a value. No Qt and no canvas: the plot draws what
// this works out, and tests check it alone.
#include <array>
#include <string>

struct TGraphPoints;

// Logical page of the graph: plot area x 86..586, y 90..340 (y downward).
inline constexpr int PlotLeft = 86, PlotRight = 586, PlotTop = 90, PlotBottom = 340;
inline constexpr int PointSpacing = 5; // logical units between two points

// Everything one draw works out about the axes.
struct TGraphAxis {
    // ---- x ----
    std::array<std::string, 11> XLabels; // text of x label k
    float XLabelStart = 0;               // range at x = 86
    float RangePerPoint = 0;             // range units between two points
    int CrossXDecimals = 0;
    // ---- y ----
    float WantedSpan = 0;           // value range the span routines must cover
    float AxisSpan = 0, AxisStep = 0; // value range of the ten divisions, value per division
    float ValuePerUnit = 0;         // AxisSpan / 250
    float AxisBase = 0;             // value drawn at BaselineY
    int BaselineY = PlotBottom;
    int ZeroDivision = 0;           // tick that carries 0 (path, drift, zero adjustment)
    int MagnifySteps = 0;           // magnification reductions still to make
    std::array<float, 11> YLabelValues{};
    std::array<std::string, 11> YLabelTexts;
    int LabelDecimals = 0, CrossYDecimals = 0;
    bool DashedZeroLine = false;    // a dashed line at BaselineY
    // ---- crosshair readout ----
    float CrossYBase = 0, CrossYPerUnit = 0, CrossXPerUnit = 0;

    // The value at a logical y and the range at a logical x.
    float ValueAt(int y) const { return CrossYBase + static_cast<float>(PlotBottom - y) * CrossYPerUnit; }
    float RangeAt(int x) const { return XLabelStart + static_cast<float>(x - PlotLeft) * CrossXPerUnit; }

    // The span routines on WantedSpan.
    void CoarseSpan();
    void FineSpan();
    void MagnifySpan();
    // Reduces the span until MagnifySteps reductions have shrunk it.
    void ReduceLoop();
};

// The range labels for a range scale's largest range, a range part and the scale number.
void BuildXLabels(TGraphAxis& axis, int rangeMax, int rangePart, int rangeScale);
// The y axis from the plotted points (their curves, first and last points, plotted traces
// and magnification) for GraphType.
void BuildYAxis(TGraphAxis& axis, const TGraphPoints& points);
