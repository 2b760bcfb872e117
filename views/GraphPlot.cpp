// Drawing the classic graph's body from the points and the axis worked out for them.
#include "GraphPlot.h"

#include "ColorTable.h"
#include "GraphPoints.h"
#include "Graphic.h"
#include "core/SharedState.h"
#include "core/ViewState.h"

#include <algorithm>
#include <cmath>

namespace {

int RoundHalfEven(double v) {
    constexpr double limit = 1 << 30;
    return static_cast<int>(std::nearbyint(std::clamp(v, -limit, limit)));
}

int DevX(int x) {
    return DeviceCoord(x, DrawKit.DrawOffsetX, DrawKit.GraphScaleX);
}
int DevY(int y) {
    return DeviceCoord(y, DrawKit.DrawOffsetY, DrawKit.GraphScaleY);
}

void Dot(TCanvas& c, int x, int y, int length, bool highRes) {
    if (highRes) {
        c.MoveTo(x, y);
        c.LineTo(x - 2, y - 2);
        c.LineTo(x + 2, y - 2);
        c.LineTo(x + 2, y + 2);
        c.LineTo(x - 2, y + 2);
        c.LineTo(x - 2, y - 2);
    } else {
        c.MoveTo(x, y);
        c.LineTo(x + length, y);
    }
}

} // namespace

TGraphAxis DrawPlot(const TResultData& data, const TGraphPoints& points, const TGraphPaper& paper) {
    TGraphAxis axis;
    BuildXLabels(axis, data.ScaleMax, points.RangePart, data.Scale);
    DrawAxesFrame(axis);
    BuildYAxis(axis, points);
    DrawYAxis(axis, paper);
    DrawCurves(axis, 1, points, paper);
    if (ViewState.GraphSymbols) DrawCurves(axis, 2, points, paper);
    return axis;
}

void DrawAxesFrame(const TGraphAxis& axis) {
    const ColorIndex c = ViewState.GraphAxisLineColor;
    GraphLine(PlotLeft, PlotBottom, 589, 342, c, "bf");
    GraphLine(84, 87, PlotLeft, 342, c, "bf");
    for (int k = 0; k <= 50; ++k)
        GraphLine(PlotLeft + 10 * k, 342, PlotLeft + 10 * k, 345, c, "");
    for (int k = 0; k <= 10; ++k)
        GraphLine(PlotLeft + 50 * k, 344, PlotLeft + 50 * k, 348, c, "");
    for (int k = 0; k <= 10; ++k)
        GraphLine(79, PlotBottom - 25 * k, 85, PlotBottom - 25 * k, c, "");
    if (DrawKit.GraphCanvas) DrawKit.GraphCanvas->SetBrushStyle(TBrushStyle::Clear);
    DrawKit.GraphTextColor = c;
    for (std::size_t k = 0; k <= 10; ++k)
        GraphText(PlotLeft + 50 * static_cast<int>(k), 348 + (ViewState.DrawForPrinter ? 1 : 0),
                  TextAlignCentre, TextStyleBold, axis.XLabels[k]);
}

void DrawYAxis(const TGraphAxis& axis, const TGraphPaper& paper) {
    if (DrawKit.GraphCanvas) {
        const double half =
            DrawKit.GraphCanvas->TextHeight("5") / static_cast<double>(DrawKit.GraphScaleY) / 2;
        const int y0 = PlotBottom - RoundHalfEven(half) - (ViewState.DrawForPrinter ? 1 : 0);
        DrawKit.GraphCanvas->SetBrushStyle(TBrushStyle::Clear);
        DrawKit.GraphTextColor = ViewState.GraphAxisLineColor;
        for (std::size_t k = 0; k <= 10; ++k)
            GraphText(77, y0 - 25 * static_cast<int>(k), TextAlignRight, TextStyleBold, axis.YLabelTexts[k]);
    }
    if (ViewState.GraphGrid) DrawGrid(paper);
    if (axis.DashedZeroLine)
        for (int k = 0; k < 50; ++k)
            GraphLine(91 + 10 * k, axis.BaselineY, 96 + 10 * k, axis.BaselineY, ViewState.GraphAxisLineColor,
                      "");
}

void DrawGrid(const TGraphPaper& paper) {
    if (!DrawKit.GraphCanvas) return;
    TCanvas& c = *DrawKit.GraphCanvas;
    const int width = paper.HighRes ? 3 : ScaledPenWidth(DrawKit.GraphScaleX, DrawKit.GraphScaleY);
    c.SetPenWidth(width);
    c.SetPenColor(ColorIndexToColor(ViewState.GraphGridColor));
    const int length = width <= 1 ? 1 : 0;
    for (int y = PlotTop; y <= 315; y += 25)
        for (int x = 96; x <= PlotRight; x += 10)
            Dot(c, DevX(x), DevY(y), length, paper.HighRes);
    for (int x = 136; x <= PlotRight; x += 50)
        for (int y = 102; y <= 327; y += 25)
            Dot(c, DevX(x), DevY(y), length, paper.HighRes);
}

void DrawCurves(const TGraphAxis& axis, int curvePass, const TGraphPoints& points, const TGraphPaper& paper) {
    if (!DrawKit.GraphCanvas || axis.ValuePerUnit == 0) return;
    TCanvas& c = *DrawKit.GraphCanvas;
    c.SetPenWidth(ScaledPenWidth(DrawKit.GraphScaleX, DrawKit.GraphScaleY));
    const int stagger = points.PlottedCount < 3 ? 6 : 4;
    const int first = points.FirstPoint;
    const int firstSym = first == 0 ? 1 : first;
    int acc = 0;
    const int yTop = DevY(PlotTop);
    const int yBottom = static_cast<int>(
        std::trunc((PlotBottom + DrawKit.DrawOffsetY) * static_cast<double>(DrawKit.GraphScaleY)));
    for (std::size_t t = 1; t <= 3; ++t) {
        if (points.PlottedTrace[t] != 1) continue;
        acc += stagger;
        c.SetPenColor(ColorIndexToColor(points.PlottedColor[t]));
        const auto& p = points.Curve[t];
        const int last = points.LastPoint[t];
        const auto deviceY = [&](int k) {
            const double y = axis.BaselineY - (p[static_cast<std::size_t>(k)] - axis.AxisBase) / axis.ValuePerUnit;
            return RoundHalfEven((y + DrawKit.DrawOffsetY) * DrawKit.GraphScaleY);
        };
        const auto deviceX = [&](int k) { return DevX(PlotLeft + PointSpacing * k); };
        const auto inside = [&](int y) { return y >= yTop && y <= yBottom; };
        if (curvePass == 1) {
            bool previousInside = false;
            int px = 0, py = 0;
            for (int k = first; k <= last; ++k) {
                const int x = deviceX(k), y = deviceY(k);
                const bool in = inside(y);
                if (in && previousInside) {
                    c.MoveTo(x, y);
                    c.LineTo(px, py);
                }
                previousInside = in;
                px = x;
                py = y;
            }
        } else {
            c.SetBrushColor(paper.Color);
            c.SetBrushStyle(TBrushStyle::Solid);
            int counter = acc - 1;
            for (int k = firstSym; k <= last - 1; ++k) {
                if (++counter < 12) continue;
                counter = 0;
                const int y = deviceY(k);
                if (inside(y)) DrawTraceSymbol(deviceX(k), y, static_cast<int>(t));
            }
        }
    }
}
