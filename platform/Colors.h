#pragma once
// Colours of the settings (TColor: blue-green-red, a system colour marked by the high
// byte 0xFF and the index of the desktop colour in the low byte) at the Qt boundary.
#include "core/SystemColors.h"

#include <QColor>

class QWidget;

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
// The background of an edit box or list, where the user types or picks.
void SetEditColor(QWidget* widget, TColor colour);
