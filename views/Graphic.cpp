// The drawing kit's primitives on the graph and picture canvases. Both canvases share
// one implementation of each primitive; only the context they are handed differs.
#include "Graphic.h"

#include "shell/PrintDispatch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr TColor FixedWhite = 0xFFFFFF;
constexpr ColorIndex CrosshairColor = 15;

// Rounds halves to even and keeps the result inside the integers that a device takes, so
// that a wild coordinate cannot overflow.
int RoundToDevice(double v) {
    constexpr double limit = 1 << 30;
    return static_cast<int>(std::nearbyint(std::clamp(v, -limit, limit)));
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

void Line(TDrawContext& dc, int x1, int y1, int x2, int y2, ColorIndex colour, const std::string& option) {
    dc.PosX = x2;
    dc.PosY = y2;
    if (!dc.Canvas) return;
    TCanvas& c = *dc.Canvas;
    c.SetPenWidth(dc.PenWidth());
    c.SetPenColor(dc.Color(colour));
    const std::string opt = Lower(option);
    if (opt.empty()) {
        c.MoveTo(dc.X(x1), dc.Y(y1));
        c.LineTo(dc.X(x2), dc.Y(y2));
    } else if (opt == "b") {
        c.SetBrushStyle(TBrushStyle::Clear);
        c.Rectangle(dc.X(x1), dc.Y(y1), dc.X(x2), dc.Y(y2));
    } else if (opt == "bf") {
        c.SetBrushColor(dc.Color(colour));
        c.SetBrushStyle(TBrushStyle::Solid);
        c.Rectangle(dc.X(x1), dc.Y(y1), dc.X(x2), dc.Y(y2));
    }
}

// The text of GraphText and PictureText once the font and its colour are set.
int Text(const TDrawContext& dc, int x, int y, int alignment, const std::string& text) {
    TCanvas& c = *dc.Canvas;
    const int w = c.TextWidth(text);
    int dx = dc.X(x);
    if (alignment == TextAlignRight)
        dx -= w;
    else if (alignment == TextAlignCentre)
        dx -= w / 2;
    c.TextOut(dx, dc.Y(y), text);
    return dx + w;
}

void Erase(const TDrawContext& dc, int x1, int y1, int x2, int y2) {
    if (!dc.Canvas) return;
    TCanvas& c = *dc.Canvas;
    const int w = dc.PenWidth();
    c.SetPenWidth(w);
    c.SetPenColor(FixedWhite);
    const int step = w > 1 ? w - 1 : 1;
    const int left = dc.X(x1), right = dc.X(x2), last = dc.Y(y2);
    for (int y = dc.Y(y1); y <= last; y += step) {
        c.MoveTo(left, y);
        c.LineTo(right, y);
    }
}

std::string FitText(const TDrawContext& dc, const std::string& text, int width) {
    if (!dc.Canvas) return text;
    const TCanvas& c = *dc.Canvas;
    const int limit = RoundToDevice(static_cast<double>(width) * dc.ScaleX);
    if (text.empty() || c.TextWidth(text) <= limit) return text;
    const int room = limit - c.TextWidth("...");
    std::size_t n = text.size() - 1;
    while (n > 1 && c.TextWidth(text.substr(0, n)) > room)
        --n;
    return text.substr(0, std::max<std::size_t>(n, 1)) + "...";
}

} // namespace

int TDrawContext::X(int x) const { return DeviceCoord(x, OffsetX, ScaleX); }
int TDrawContext::Y(int y) const { return DeviceCoord(y, OffsetY, ScaleY); }
int TDrawContext::PenWidth() const { return ScaledPenWidth(ScaleX, ScaleY); }
TColor TDrawContext::Color(ColorIndex code) const { return ForPrinter ? PrinterColor(code) : ColorIndexToColor(code); }


int DeviceCoord(int v, int offset, float scale) {
    return RoundToDevice((static_cast<double>(v) + offset) * static_cast<double>(scale));
}

int ScaledPenWidth(float scaleX, float scaleY) {
    return std::max(1, RoundToDevice(static_cast<double>(std::min(scaleX, scaleY)) + 0.3));
}

void ResetGraphPen(TDrawContext& dc) {
    if (!dc.Canvas) return;
    dc.Canvas->SetPenColor(0);
    dc.Canvas->SetPenWidth(1);
    dc.Canvas->SetPenMode(TPenMode::Copy);
    dc.Canvas->SetPenStyle(TPenStyle::Solid);
    dc.Canvas->SetBrushColor(0);
    dc.Canvas->SetBrushStyle(TBrushStyle::Clear);
}

void GraphLine(TDrawContext& dc, int x1, int y1, int x2, int y2, ColorIndex colour, const std::string& option) {
    Line(dc, x1, y1, x2, y2, colour, option);
}

int GraphText(TDrawContext& dc, int x, int y, int alignment, int style, const std::string& text) {
    if (!dc.Canvas) return 0;
    QFont font = dc.Font;
    SetTextStyle(font, style);
    dc.Canvas->SetFont(font);
    dc.Canvas->SetFontColor(dc.Color(dc.TextColor));
    return Text(dc, x, y, alignment, text);
}

void GraphVertText(TDrawContext& dc, int x, int y, int style, const std::string& text) {
    if (!dc.Canvas) return;
    TCanvas& c = *dc.Canvas;
    QFont measured = c.Font();
    // Only bold, italic and bold italic turn with the text.
    SetTextStyle(measured, style == 1 || style == 2 || style == 4 ? style : 0);
    c.SetFont(measured);
    const int w = c.TextWidth(text);
    c.SetFontColor(dc.Color(dc.TextColor));
    c.SetTransparentText();
    const double sy = dc.ScaleY;
    const int halfLength = RoundToDevice(w / sy) / 2;
    const int dy = RoundToDevice(sy * (static_cast<double>(y) + halfLength + dc.OffsetY));
    QFont upright = measured;
    if (!dc.ForPrinter) {
        upright = dc.Font;
        SetTextStyle(upright, 1);
    }
    c.SetRotatedFont(CreateRotatedFont(upright, 90));
    c.TextOut(dc.X(x), dy, text);
}

void GraphErase(TDrawContext& dc, int x1, int y1, int x2, int y2) {
    Erase(dc, x1, y1, x2, y2);
}

std::string GraphFitText(const TDrawContext& dc, const std::string& text, int width) {
    return FitText(dc, text, width);
}

void DrawCrosshair(TDrawContext& dc, int x, int y) {
    if (!dc.Canvas) return;
    TCanvas& c = *dc.Canvas;
    c.SetPenColor(dc.Color(CrosshairColor));
    if (dc.ForPrinter) {
        c.SetPenWidth(2 * dc.PenWidth());
        c.SetPenMode(TPenMode::Copy);
    } else {
        c.SetPenWidth(3);
        c.SetPenMode(TPenMode::Xor);
    }
    const int cx = dc.X(x), cy = dc.Y(y);
    const int gx = RoundToDevice(dc.ScaleX * 4.0), ax = RoundToDevice(dc.ScaleX * 7.0);
    const int gy = RoundToDevice(dc.ScaleY * 4.0), ay = RoundToDevice(dc.ScaleY * 7.0);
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

void PictureLine(TDrawContext& dc, int x1, int y1, int x2, int y2, ColorIndex colour, const std::string& option) {
    Line(dc, x1, y1, x2, y2, colour, option);
}

void PicturePlot(TDrawContext& dc, int x, int y) {
    dc.PosX = x;
    dc.PosY = y;
    if (!dc.Canvas) return;
    const int dx = dc.X(x), dy = dc.Y(y);
    dc.Canvas->MoveTo(dx, dy);
    dc.Canvas->LineTo(dx + 1, dy + 1);
}

void PictureMoveTo(TDrawContext& dc, int x, int y) {
    dc.PosX = x;
    dc.PosY = y;
    if (dc.Canvas) dc.Canvas->MoveTo(dc.X(x), dc.Y(y));
}

void PictureArc(TDrawContext& dc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, ColorIndex colour) {
    if (!dc.Canvas) return;
    dc.Canvas->SetPenWidth(dc.PenWidth());
    dc.Canvas->SetPenColor(dc.Color(colour));
    dc.Canvas->Arc(dc.X(x1), dc.Y(y1), dc.X(x2), dc.Y(y2), dc.X(x3), dc.Y(y3), dc.X(x4), dc.Y(y4));
}

int PictureText(TDrawContext& dc, int x, int y, int alignment, int style, const std::string& text) {
    if (!dc.Canvas) return 0;
    QFont font = dc.Canvas->Font();
    SetTextStyle(font, style);
    dc.Canvas->SetFont(font);
    dc.Canvas->SetFontColor(dc.Color(style == 0 ? dc.TextColor : dc.StyledTextColor));
    return Text(dc, x, y, alignment, text);
}

int PictureTextWidth(const TDrawContext& dc, int style, const std::string& text) {
    if (!dc.Canvas || !(dc.ScaleX > 0)) return 0;
    const QFont kept = dc.Canvas->Font();
    QFont font = kept;
    SetTextStyle(font, style);
    dc.Canvas->SetFont(font);
    const int width = dc.Canvas->TextWidth(text);
    dc.Canvas->SetFont(kept);
    return static_cast<int>(std::nearbyint(width / dc.ScaleX));
}

void PictureErase(TDrawContext& dc, int x1, int y1, int x2, int y2) {
    Erase(dc, x1, y1, x2, y2);
}

std::string PictureFitText(const TDrawContext& dc, const std::string& text, int width) {
    return FitText(dc, text, width);
}
