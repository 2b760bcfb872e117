#pragma once
// The window flags of the program's dialogs.
#include <Qt>

// A dialog designed without border icons: a title bar and no buttons of its own. With
// the close button named, Qt hands the window manager its decorations and functions (title
// and border, no minimize or maximize), which managers that follow the Motif hints draw so;
// the close button a manager always keeps rejects the dialog, as Cancel does. Openbox keeps
// minimize whatever the hints say, and maximize on a dialog that can be resized.
inline constexpr Qt::WindowFlags NoBorderIconsDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
