// A widget that fills its own background in its paint event, as autoFillBackground would,
// without being marked opaque. Qt paints an opaque child on its own, without the windows
// in front of it, after a layout has moved it: its pixels then show through an MDI window
// that overlaps it. A widget that is not opaque is painted through its parents, clipped
// by every window in front.
#pragma once

class QWidget;

// Fills the widget with its palette's background-role brush before each of its paints.
void PaintOwnBackground(QWidget* widget);
