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

TGraphAxis DrawPlot(TDrawContext& dc, const TResultData& data, const TGraphPoints& points, const TGraphPaper& paper) {
    TGraphAxis axis;
    BuildXLabels(axis, data.ScaleMax, points.RangePart, data.Scale);
    DrawAxesFrame(dc, axis);
    BuildYAxis(axis, points);
    DrawYAxis(dc, axis, paper);
    DrawCurves(dc, axis, 1, points, paper);
    if (ViewState.GraphSymbols) DrawCurves(dc, axis, 2, points, paper);
    return axis;
}

void DrawAxesFrame(TDrawContext& dc, const TGraphAxis& axis) {
    const ColorIndex c = ViewState.GraphAxisLineColor;
    GraphLine(dc, PlotLeft, PlotBottom, 589, 342, c, "bf");
    GraphLine(dc, 84, 87, PlotLeft, 342, c, "bf");
    for (int k = 0; k <= 50; ++k)
        GraphLine(dc, PlotLeft + 10 * k, 342, PlotLeft + 10 * k, 345, c, "");
    for (int k = 0; k <= 10; ++k)
        GraphLine(dc, PlotLeft + 50 * k, 344, PlotLeft + 50 * k, 348, c, "");
    for (int k = 0; k <= 10; ++k)
        GraphLine(dc, 79, PlotBottom - 25 * k, 85, PlotBottom - 25 * k, c, "");
    if (dc.Canvas) dc.Canvas->SetBrushStyle(TBrushStyle::Clear);
    dc.TextColor = c;
    for (std::size_t k = 0; k <= 10; ++k)
        GraphText(dc, PlotLeft + 50 * static_cast<int>(k), 348 + (dc.ForPrinter ? 1 : 0),
                  TextAlignCentre, TextStyleBold, axis.XLabels[k]);
}

void DrawYAxis(TDrawContext& dc, const TGraphAxis& axis, const TGraphPaper& paper) {
    if (dc.Canvas) {
        const double half =
            dc.Canvas->TextHeight("5") / static_cast<double>(dc.ScaleY) / 2;
        const int y0 = PlotBottom - RoundHalfEven(half) - (dc.ForPrinter ? 1 : 0);
        dc.Canvas->SetBrushStyle(TBrushStyle::Clear);
        dc.TextColor = ViewState.GraphAxisLineColor;
        for (std::size_t k = 0; k <= 10; ++k)
            GraphText(dc, 77, y0 - 25 * static_cast<int>(k), TextAlignRight, TextStyleBold, axis.YLabelTexts[k]);
    }
    if (ViewState.GraphGrid) DrawGrid(dc, paper);
    if (axis.DashedZeroLine)
        for (int k = 0; k < 50; ++k)
            GraphLine(dc, 91 + 10 * k, axis.BaselineY, 96 + 10 * k, axis.BaselineY, ViewState.GraphAxisLineColor,
                      "");
}

void DrawGrid(const TDrawContext& dc, const TGraphPaper& paper) {
    if (!dc.Canvas) return;
    TCanvas& c = *dc.Canvas;
    const int width = paper.HighRes ? 3 : dc.PenWidth();
    c.SetPenWidth(width);
    c.SetPenColor(dc.Color(ViewState.GraphGridColor));
    const int length = width <= 1 ? 1 : 0;
    for (int y = PlotTop; y <= 315; y += 25)
        for (int x = 96; x <= PlotRight; x += 10)
            Dot(c, dc.X(x), dc.Y(y), length, paper.HighRes);
    for (int x = 136; x <= PlotRight; x += 50)
        for (int y = 102; y <= 327; y += 25)
            Dot(c, dc.X(x), dc.Y(y), length, paper.HighRes);
}

void DrawCurves(const TDrawContext& dc, const TGraphAxis& axis, int curvePass, const TGraphPoints& points, const TGraphPaper& paper) {
    if (!dc.Canvas || axis.ValuePerUnit == 0) return;
    TCanvas& c = *dc.Canvas;
    c.SetPenWidth(dc.PenWidth());
    const int stagger = points.PlottedCount < 3 ? 6 : 4;
    const int first = points.FirstPoint;
    const int firstSym = first == 0 ? 1 : first;
    int acc = 0;
    const int yTop = dc.Y(PlotTop);
    const int yBottom = static_cast<int>(
        std::trunc((PlotBottom + dc.OffsetY) * static_cast<double>(dc.ScaleY)));
    for (std::size_t t = 1; t <= 3; ++t) {
        if (points.PlottedTrace[t] != 1) continue;
        acc += stagger;
        c.SetPenColor(dc.Color(points.PlottedColor[t]));
        const auto& p = points.Curve[t];
        const int last = points.LastPoint[t];
        const auto deviceY = [&](int k) {
            const double y = axis.BaselineY - (p[static_cast<std::size_t>(k)] - axis.AxisBase) / axis.ValuePerUnit;
            return RoundHalfEven((y + dc.OffsetY) * dc.ScaleY);
        };
        const auto deviceX = [&](int k) { return dc.X(PlotLeft + PointSpacing * k); };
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
                if (inside(y)) DrawTraceSymbol(dc, deviceX(k), y, static_cast<int>(t));
            }
        }
    }
}
