// A button's shortcut (Alt with its underlined letter) clicks it at once, as a Windows
// button does. Qt animates such a click: it shows the button pressed, repaints it, and
// clicks it 100 ms later with a second repaint, so a command asked for from the keyboard
// waited a tenth of a second and paid two paints of the button before it ran.
#pragma once

class QCoreApplication;

// From now on an unambiguous shortcut of a button clicks it as the shortcut comes; an
// ambiguous one moves the focus between its buttons, as Qt does. The application's
// earlier event filters see the shortcut first, and every later one (the menu bar's
// watch over a lone Alt key) too.
void ClickButtonsOnTheirShortcuts(QCoreApplication& app);
