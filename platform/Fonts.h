#pragma once
// The fonts the windows are designed in ("Arial" above all; "Arial Black", "MS Serif",
// "MS Sans Serif" and "Times New Roman" where a window names them): forms and controls
// give their font in pixels, chart titles and a few captions in points. One place makes
// them, so every window asks alike.
#include <QFont>

// Arial at a height in pixels, bold or plain.
QFont ArialFont(int pixels, bool bold = false);
// Arial at a size in points, bold or plain.
QFont ArialPoints(int points, bool bold = false);
// Bold Arial at a size in points (chart titles and axis titles).
QFont BoldArialPoints(int points);
// Bold "Arial Black" at a size in points.
QFont BoldArialBlackPoints(int points);
// "MS Serif" at a height in pixels, bold or plain.
QFont MsSerifFont(int pixels, bool bold = false);
// "MS Sans Serif" at the application's size.
QFont MsSansSerifFont();
// "Times New Roman" at a size in points.
QFont TimesNewRomanPoints(int points);
// "Times New Roman" at a height in pixels.
QFont TimesNewRomanFont(int pixels);
