#pragma once
// The "Arial" fonts the windows are designed in: forms and controls give their font in
// pixels, chart titles in points. One place makes them, so every window asks alike.
#include <QFont>

// Arial at a height in pixels, bold or plain.
QFont ArialFont(int pixels, bool bold = false);
// Bold Arial at a size in points (chart titles and axis titles).
QFont BoldArialPoints(int points);
