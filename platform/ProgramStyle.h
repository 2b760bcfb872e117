// The program's style: the platform's own, with what the windows' controls draw again and
// again kept as drawn. An MDI window's title bar is drawn anew each time its caption
// changes, as the library window's does at every search, and its gradient, frame lines,
// caption and buttons cost more than the rest of the window's repaint; the captions of
// buttons, labels and headers were laid out anew at every paint. The same few captions
// and states come back again and again.
#pragma once

class QStyle;

// The style `base` (taken over), with title bars drawn once per look and the texts of
// Qt's own style for this platform (Fusion) laid out once.
QStyle* ProgramStyle(QStyle* base);
