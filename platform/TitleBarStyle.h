// The program's style: the platform's own, with the title bars of the windows inside the
// main window kept as drawn. Such a title bar is drawn anew each time its window's
// caption changes, as the library window's does at every search, and its gradient, frame
// lines, caption and buttons cost more than the rest of the window's repaint; the same
// few captions and states come back again and again.
#pragma once

class QStyle;

// The style `base` (taken over) with its title bars kept as drawn.
QStyle* KeepingTitleBarsDrawn(QStyle* base);
