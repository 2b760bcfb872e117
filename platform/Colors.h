#pragma once
// Colours of the settings (TColor: blue-green-red, a system colour marked by the high
// byte 0xFF and the index of the desktop colour in the low byte) at the Qt boundary.
#include "core/GenRtn.h"

#include <QColor>

class QWidget;

// The desktop colours the program's settings name.
inline constexpr TColor clSystemColor = 0xFF000000u;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clAqua = 0x00FFFF00;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;

inline bool IsSystemColor(TColor colour) { return (colour & 0xFF000000u) != 0; }

// The colour as Qt draws it; a system colour is taken from the application's palette.
QColor ColorToQColor(TColor colour);
// The setting for a colour that Qt hands back. When it equals what `previous`, a system
// colour, shows now, `previous` is kept, so that a desktop colour stays a desktop colour
// through an unchanged dialog.
TColor QColorToColor(const QColor& colour, TColor previous = 0);

// Lets the Qt-free code resolve system colours through the application's palette.
void InstallSystemColorResolver();

// The background of a window or panel.
void SetWindowColor(QWidget* widget, TColor colour);
