#pragma once
// The small pictures of the program's own drawing (SVG in the program's resources): the
// program's icon and the glyphs of the views' buttons, drawn here at each size rather than
// left to an icon plug-in, which a desktop may not have installed.
#include <QIcon>
#include <QString>
#include <initializer_list>

// The drawing of the resource at each of the sizes (square, in pixels).
QIcon DrawnIcon(const QString& resource, std::initializer_list<int> sizes);

// The glyphs of the buttons that open a view's controls, print, and save to a file.
QIcon ControlsGlyph();
QIcon PrintGlyph();
QIcon SaveFileGlyph();
