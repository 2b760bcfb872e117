// A one-line text drawn in a rectangle as QPainter::drawText(rect, flags, text) draws it,
// from a layout kept per font, flags and text. The painter lays such a text out anew at
// every draw, and the controls of a window show the same captions at every repaint:
// shaping them cost as much as drawing their glyphs.
#pragma once

class QPainter;
class QRect;
class QString;

// Draws the text as the painter would; false, with nothing drawn, for what it leaves to
// the painter: more than one line, tabs, wrapping, justification, a right-to-left
// direction or a painter that draws no text.
bool DrawTextFromLayout(QPainter& painter, const QRect& rect, int flags, const QString& text);
