#pragma once
// Window bounds as the settings record them: Left, Top, Width, Height of the whole
// window (frame included), or of the window's position with its contents' size.
#include "core/ViewState.h"

class QWidget;
class QMdiSubWindow;

TPlacement BoundsOf(const QWidget* window);
void SetBounds(QWidget* window, const TPlacement& bounds);
// Left and Top of the MDI child, Width and Height of its contents.
TPlacement ClientBoundsOf(const QMdiSubWindow* window);
void SetClientBounds(QMdiSubWindow* window, const TPlacement& bounds);

// The recorded window states: 0 minimized, 1 normal, 2 maximized.
int WindowStateCode(const QWidget* window);
// Gives a window a recorded state: 0 minimized, 2 maximized, any other value normal.
void SetWindowStateCode(QWidget* window, int state);
