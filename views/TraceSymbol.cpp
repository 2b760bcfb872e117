// The point marks that tell the three traces apart on the graph canvas: a square with
// inner ticks, an octagon with a solid centre and a diamond. They are sized in logical
// units but placed on device points, because the caller has already converted the
// plotted point.
#include "Graphic.h"

#include <cmath>

namespace {

int R(double v) {
    return static_cast<int>(std::nearbyint(v));
}

void Segment(TCanvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Square(TCanvas& c, int x, int y, float sx, float sy) {
    const int h4 = R(4 * sx), v4 = R(4 * sy), h2 = R(2 * sx), v2 = R(2 * sy);
    c.Polygon({{x - h4, y - v4}, {x + h4, y - v4}, {x + h4, y + v4}, {x - h4, y + v4}});
    // The top edge once more as a line, so that its end pixels are set.
    Segment(c, x + h4, y - v4, x - h4 - 1, y - v4);
    Segment(c, x - h2, y, x - h4, y);
    Segment(c, x + h2, y, x + h4, y);
    Segment(c, x, y - v2, x, y - v4);
    Segment(c, x, y + v2, x, y + v4);
}

void Octagon(TCanvas& c, int x, int y, float sx, float sy) {
    const int a = R(2 * sx), b = R(2 * sy), cc = R(4 * sx), e = R(4 * sy);
    const int w = c.PenWidth();
    // A w pixels thick border of nested one-pixel outlines.
    c.SetPenWidth(1);
    for (int h = 0; h < w; ++h)
        c.Polygon({{x - (cc - h), y + (b - h)},
                   {x - (cc - h), y - (b - h)},
                   {x - (a - h), y - (e - h)},
                   {x + (a - h), y - (e - h)},
                   {x + (cc - h), y - (b - h)},
                   {x + (cc - h), y + (b - h)},
                   {x + (a - h), y + (e - h)},
                   {x - (a - h), y + (e - h)}});
    if (w > 1) {
        // The slanted edges again from one pixel inside their outer end, closing the gaps
        // that the nested outlines leave on the diagonals.
        const int corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& k : corners) {
            c.MoveTo(x + k[0] * (cc - 1), y + k[1] * b);
            c.LineTo(x + k[0] * a, y + k[1] * (e - 1));
            c.LineTo(x + k[0] * a, y + k[1] * e);
        }
    }
    c.MoveTo(x, y);
    for (int i = 1; i <= w; ++i) {
        c.LineTo(x - i, y - i);
        c.LineTo(x + i, y - i);
        c.LineTo(x + i, y + i);
        c.LineTo(x - i, y + i);
        c.LineTo(x - i, y - i);
    }
    c.SetPenWidth(w);
}

void Diamond(TCanvas& c, int x, int y, float sx, float sy) {
    const int h5 = R(5 * sx), v5 = R(5 * sy);
    c.Polygon({{x - h5, y}, {x, y - v5}, {x + h5, y}, {x, y + v5}});
    Segment(c, x, y + v5, x - h5, y);
}

} // namespace

void DrawTraceSymbol(const TDrawContext& dc, int x, int y, int kind) {
    if (!dc.Canvas) return;
    switch (kind) {
    case 1:
        Square(*dc.Canvas, x, y, dc.ScaleX, dc.ScaleY);
        break;
    case 2:
        Octagon(*dc.Canvas, x, y, dc.ScaleX, dc.ScaleY);
        break;
    case 3:
        Diamond(*dc.Canvas, x, y, dc.ScaleX, dc.ScaleY);
        break;
    default:
        break;
    }
}
