// The drawing kit's primitives on the graph and picture canvases. Both canvases share
// one implementation of each primitive; only the canvas, its scales and its text colour
// differ.
#include "Graphic.h"

#include "core/ProgramState.h"
#include "shell/PrintDispatch.h"

#include <algorithm>
#include <cmath>
#include <limits>

TDrawKitState DrawKit;

namespace {

const TStateReset resetDrawKit{[] { DrawKit = {}; }};

constexpr TColor FixedWhite = 0xFFFFFF;
constexpr ColorIndex CrosshairColor = 15;

// Rounds halves to even and keeps the result inside the integers that a device takes, so
// that a wild coordinate cannot overflow.
int RoundToDevice(double v) {
    constexpr double limit = 1 << 30;
    return static_cast<int>(std::nearbyint(std::clamp(v, -limit, limit)));
}

// A canvas with its scales: what every primitive needs to convert and draw.
struct TSurface {
    TCanvas* canvas;
    float sx, sy;
    int X(int x) const { return DeviceCoord(x, DrawKit.DrawOffsetX, sx); }
    int Y(int y) const { return DeviceCoord(y, DrawKit.DrawOffsetY, sy); }
    int Pen() const { return ScaledPenWidth(sx, sy); }
};

TSurface Graph() {
    return {DrawKit.GraphCanvas, DrawKit.GraphScaleX, DrawKit.GraphScaleY};
}
TSurface Picture() {
    return {DrawKit.PictureCanvas, DrawKit.PictureScaleX, DrawKit.PictureScaleY};
}

void SetTextStyle(QFont& font, int style) {
    const bool bold = style == 1 || style == 4 || style == 5 || style == 7;
    const bool italic = style == 2 || style == 4 || style == 6 || style == 7;
    const bool underline = style == 3 || style == 5 || style == 6 || style == 7;
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void Line(const TSurface& s, int x1, int y1, int x2, int y2, ColorIndex colour, const std::string& option) {
    DrawKit.DrawPosX = x2;
    DrawKit.DrawPosY = y2;
    if (!s.canvas) return;
    TCanvas& c = *s.canvas;
    c.SetPenWidth(s.Pen());
    c.SetPenColor(ColorIndexToColor(colour));
    const std::string opt = Lower(option);
    if (opt.empty()) {
        c.MoveTo(s.X(x1), s.Y(y1));
        c.LineTo(s.X(x2), s.Y(y2));
    } else if (opt == "b") {
        c.SetBrushStyle(TBrushStyle::Clear);
        c.Rectangle(s.X(x1), s.Y(y1), s.X(x2), s.Y(y2));
    } else if (opt == "bf") {
        c.SetBrushColor(ColorIndexToColor(colour));
        c.SetBrushStyle(TBrushStyle::Solid);
        c.Rectangle(s.X(x1), s.Y(y1), s.X(x2), s.Y(y2));
    }
}

// The text of GraphText and PictureText once the font and its colour are set.
int Text(const TSurface& s, int x, int y, int alignment, const std::string& text) {
    TCanvas& c = *s.canvas;
    const int w = c.TextWidth(text);
    int dx = s.X(x);
    if (alignment == TextAlignRight)
        dx -= w;
    else if (alignment == TextAlignCentre)
        dx -= w / 2;
    c.TextOut(dx, s.Y(y), text);
    return dx + w;
}

void Erase(const TSurface& s, int x1, int y1, int x2, int y2) {
    if (!s.canvas) return;
    TCanvas& c = *s.canvas;
    const int w = s.Pen();
    c.SetPenWidth(w);
    c.SetPenColor(FixedWhite);
    const int step = w > 1 ? w - 1 : 1;
    const int left = s.X(x1), right = s.X(x2), last = s.Y(y2);
    for (int y = s.Y(y1); y <= last; y += step) {
        c.MoveTo(left, y);
        c.LineTo(right, y);
    }
}

std::string FitText(const TSurface& s, const std::string& text, int width) {
    if (!s.canvas) return text;
    const TCanvas& c = *s.canvas;
    const int limit = RoundToDevice(static_cast<double>(width) * s.sx);
    if (text.empty() || c.TextWidth(text) <= limit) return text;
    const int room = limit - c.TextWidth("...");
    std::size_t n = text.size() - 1;
    while (n > 1 && c.TextWidth(text.substr(0, n)) > room)
        --n;
    return text.substr(0, std::max<std::size_t>(n, 1)) + "...";
}

} // namespace

int DeviceCoord(int v, int offset, float scale) {
    return RoundToDevice((static_cast<double>(v) + offset) * static_cast<double>(scale));
}

int ScaledPenWidth(float scaleX, float scaleY) {
    return std::max(1, RoundToDevice(static_cast<double>(std::min(scaleX, scaleY)) + 0.3));
}

void ResetGraphPen() {
    if (!DrawKit.GraphCanvas) return;
    DrawKit.GraphCanvas->SetPenColor(0);
    DrawKit.GraphCanvas->SetPenWidth(1);
    DrawKit.GraphCanvas->SetPenMode(TPenMode::Copy);
    DrawKit.GraphCanvas->SetPenStyle(TPenStyle::Solid);
    DrawKit.GraphCanvas->SetBrushColor(0);
    DrawKit.GraphCanvas->SetBrushStyle(TBrushStyle::Clear);
}

void GraphLine(int x1, int y1, int x2, int y2, ColorIndex colour, const std::string& option) {
    Line(Graph(), x1, y1, x2, y2, colour, option);
}

int GraphText(int x, int y, int alignment, int style, const std::string& text) {
    if (!DrawKit.GraphCanvas) return 0;
    QFont font = DrawKit.GraphFont;
    SetTextStyle(font, style);
    DrawKit.GraphCanvas->SetFont(font);
    DrawKit.GraphCanvas->SetFontColor(ColorIndexToColor(DrawKit.GraphTextColor));
    return Text(Graph(), x, y, alignment, text);
}

void GraphVertText(int x, int y, int style, const std::string& text) {
    if (!DrawKit.GraphCanvas) return;
    TCanvas& c = *DrawKit.GraphCanvas;
    QFont measured = c.Font();
    // Only bold, italic and bold italic turn with the text.
    SetTextStyle(measured, style == 1 || style == 2 || style == 4 ? style : 0);
    c.SetFont(measured);
    const int w = c.TextWidth(text);
    c.SetFontColor(ColorIndexToColor(DrawKit.GraphTextColor));
    c.SetTransparentText();
    const double sy = DrawKit.GraphScaleY;
    const int halfLength = RoundToDevice(w / sy) / 2;
    const int dy = RoundToDevice(sy * (static_cast<double>(y) + halfLength + DrawKit.DrawOffsetY));
    QFont upright = measured;
    if (!ViewState.DrawForPrinter) {
        upright = DrawKit.GraphFont;
        SetTextStyle(upright, 1);
    }
    c.SetRotatedFont(CreateRotatedFont(upright, 90));
    c.TextOut(Graph().X(x), dy, text);
}

void GraphErase(int x1, int y1, int x2, int y2) {
    Erase(Graph(), x1, y1, x2, y2);
}

std::string GraphFitText(const std::string& text, int width) {
    return FitText(Graph(), text, width);
}

void DrawCrosshair(int x, int y) {
    if (!DrawKit.GraphCanvas) return;
    TCanvas& c = *DrawKit.GraphCanvas;
    const TSurface s = Graph();
    c.SetPenColor(ColorIndexToColor(CrosshairColor));
    if (ViewState.DrawForPrinter) {
        c.SetPenWidth(2 * s.Pen());
        c.SetPenMode(TPenMode::Copy);
    } else {
        c.SetPenWidth(3);
        c.SetPenMode(TPenMode::Xor);
    }
    const int cx = s.X(x), cy = s.Y(y);
    const int gx = RoundToDevice(DrawKit.GraphScaleX * 4.0), ax = RoundToDevice(DrawKit.GraphScaleX * 7.0);
    const int gy = RoundToDevice(DrawKit.GraphScaleY * 4.0), ay = RoundToDevice(DrawKit.GraphScaleY * 7.0);
    const int arms[4][4] = {{cx - gx, cy, cx - gx - ax, cy},
                            {cx + gx, cy, cx + gx + ax, cy},
                            {cx, cy - gy, cx, cy - gy - ay},
                            {cx, cy + gy, cx, cy + gy + ay}};
    for (const auto& a : arms) {
        c.MoveTo(a[0], a[1]);
        c.LineTo(a[2], a[3]);
    }
    c.SetPenMode(TPenMode::Copy);
}

void PictureLine(int x1, int y1, int x2, int y2, ColorIndex colour, const std::string& option) {
    Line(Picture(), x1, y1, x2, y2, colour, option);
}

void PicturePlot(int x, int y) {
    DrawKit.DrawPosX = x;
    DrawKit.DrawPosY = y;
    if (!DrawKit.PictureCanvas) return;
    const TSurface s = Picture();
    const int dx = s.X(x), dy = s.Y(y);
    DrawKit.PictureCanvas->MoveTo(dx, dy);
    DrawKit.PictureCanvas->LineTo(dx + 1, dy + 1);
}

void PictureMoveTo(int x, int y) {
    DrawKit.DrawPosX = x;
    DrawKit.DrawPosY = y;
    if (DrawKit.PictureCanvas) DrawKit.PictureCanvas->MoveTo(Picture().X(x), Picture().Y(y));
}

void PictureArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, ColorIndex colour) {
    if (!DrawKit.PictureCanvas) return;
    const TSurface s = Picture();
    DrawKit.PictureCanvas->SetPenWidth(s.Pen());
    DrawKit.PictureCanvas->SetPenColor(ColorIndexToColor(colour));
    DrawKit.PictureCanvas->Arc(s.X(x1), s.Y(y1), s.X(x2), s.Y(y2), s.X(x3), s.Y(y3), s.X(x4), s.Y(y4));
}

int PictureText(int x, int y, int alignment, int style, const std::string& text) {
    if (!DrawKit.PictureCanvas) return 0;
    QFont font = DrawKit.PictureCanvas->Font();
    SetTextStyle(font, style);
    DrawKit.PictureCanvas->SetFont(font);
    DrawKit.PictureCanvas->SetFontColor(
        ColorIndexToColor(style == 0 ? DrawKit.PictureTextColor : DrawKit.PictureStyledTextColor));
    return Text(Picture(), x, y, alignment, text);
}

int PictureTextWidth(int style, const std::string& text) {
    if (!DrawKit.PictureCanvas || !(DrawKit.PictureScaleX > 0)) return 0;
    const QFont kept = DrawKit.PictureCanvas->Font();
    QFont font = kept;
    SetTextStyle(font, style);
    DrawKit.PictureCanvas->SetFont(font);
    const int width = DrawKit.PictureCanvas->TextWidth(text);
    DrawKit.PictureCanvas->SetFont(kept);
    return static_cast<int>(std::nearbyint(width / DrawKit.PictureScaleX));
}

void PictureErase(int x1, int y1, int x2, int y2) {
    Erase(Picture(), x1, y1, x2, y2);
}

std::string PictureFitText(const std::string& text, int width) {
    return FitText(Picture(), text, width);
}
