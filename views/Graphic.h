#pragma once
// The drawing kit: pictures drawn once in logical units and put on the screen or the
// printer at any size. The classic graph draws on the graph canvas, the library's load,
// case and bullet pictures on the picture canvas. Every primitive adds the common offset
// to its logical coordinates, multiplies by its canvas's scale, rounds to device pixels
// (halves to even) and widens its pen with the scale, so that a picture drawn for a
// 600-dpi printer keeps the proportions it has on the screen. Colours are colour-table
// codes. The kit's state is program-wide: every picture sets it before it draws.
#include "ColorTable.h"
#include "DrawCanvas.h"

#include <QFont>
#include <string>

// ---- Shared state: one record, reset with the program's state ----
struct TDrawKitState {
    TCanvas* GraphCanvas = nullptr;              // the classic graph's picture, or the printer's page
    TCanvas* PictureCanvas = nullptr;            // the library view's picture, or a bitmap while printing
    float GraphScaleX = 1, GraphScaleY = 1;      // device pixels per logical unit
    float PictureScaleX = 1, PictureScaleY = 1;  // device pixels per logical unit (1 on the screen)
    int DrawOffsetX = 0, DrawOffsetY = 0;        // logical offsets added before scaling (margins)
    int DrawPosX = 0, DrawPosY = 0;              // logical end of the last line, move or plot
    // The font GraphText puts on the graph canvas before each text (the graph's font in bold).
    QFont GraphFont{};
    ColorIndex GraphTextColor = 0;         // colour of the graph texts
    ColorIndex PictureTextColor = 0;       // colour of plain picture texts
    ColorIndex PictureStyledTextColor = 0; // colour of bold, italic or underlined picture texts
    bool operator==(const TDrawKitState&) const = default;
};
extern TDrawKitState DrawKit;

// Text alignment and style arguments.
inline constexpr int TextAlignLeft = 0;
inline constexpr int TextAlignRight = 1;
inline constexpr int TextAlignCentre = 2;
// Styles: 0 none, 1 bold, 2 italic, 3 underline, 4 bold italic, 5 bold underline,
// 6 italic underline, 7 bold italic underline; anything else none.
inline constexpr int TextStylePlain = 0;
inline constexpr int TextStyleBold = 1;
inline constexpr int TextStyleBoldItalic = 4;

// ---- The device rules ----
// Device coordinate of a logical one: Round((v + offset) × scale), halves to even.
int DeviceCoord(int v, int offset, float scale);
// Pen width that follows a canvas's scale: Round(min(sx, sy) + 0.3).
int ScaledPenWidth(float scaleX, float scaleY);

// ---- Graph canvas ----
// Pen black, width 1, copy mode, solid; brush black and hollow.
void ResetGraphPen();
// A line (option ""), a rectangle outline ("b") or a filled rectangle ("bf"), options
// without regard to case; any other option only moves the current position to (x2, y2).
void GraphLine(int x1, int y1, int x2, int y2, ColorIndex colour, const std::string& option);
// A text in GraphFont with a style, left, right or centre aligned at x, its top at y;
// returns the device x of its right end.
int GraphText(int x, int y, int alignment, int style, const std::string& text);
// A text reading upward, centred vertically on y.
void GraphVertText(int x, int y, int style, const std::string& text);
// Wipes a rectangle white with horizontal lines.
void GraphErase(int x1, int y1, int x2, int y2);
// The text, or its longest beginning followed by "..." that fits the logical width.
std::string GraphFitText(const std::string& text, int width);
// The crosshair mark at a logical point; on the screen drawn by exclusive-or, so that a
// second drawing removes it.
void DrawCrosshair(int x, int y);
// The point mark of trace 1 (square), 2 (octagon) or 3 (diamond) centred on a DEVICE
// point, with the canvas's current pen and brush; any other kind draws nothing.
void DrawTraceSymbol(int x, int y, int kind);

// ---- Picture canvas ----
void PictureLine(int x1, int y1, int x2, int y2, ColorIndex colour, const std::string& option);
// One dot at the point with the current pen.
void PicturePlot(int x, int y);
// Moves the canvas's pen and the kit's current position to the point.
void PictureMoveTo(int x, int y);
// The elliptic arc in the box (x1, y1)-(x2, y2), counter-clockwise from the ray toward
// (x3, y3) to the ray toward (x4, y4); the current position stays.
void PictureArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, ColorIndex colour);
// Like GraphText in the canvas's current font, coloured by PictureTextColor (style 0) or
// PictureStyledTextColor (any other style).
int PictureText(int x, int y, int alignment, int style, const std::string& text);
// The width of a text in logical units as PictureText draws it in a style.
int PictureTextWidth(int style, const std::string& text);
void PictureErase(int x1, int y1, int x2, int y2);
std::string PictureFitText(const std::string& text, int width);
// Draws a draw-command text on the picture canvas (DrawCommands.cpp).
void PictureDraw(const std::string& commands);
