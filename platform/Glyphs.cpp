// Draws the program's icon and button glyphs from their SVG resources at each size.
#include "Glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon DrawnIcon(const QString& resource, std::initializer_list<int> sizes) {
    QSvgRenderer drawing(resource);
    QIcon icon;
    if (!drawing.isValid()) return icon;
    for (int size : sizes) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawing.render(&painter);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

namespace {

// Button glyphs: the small icon size of the styles and the larger ones of high-density screens.
QIcon ButtonGlyph(const QString& resource) { return DrawnIcon(resource, {16, 20, 24, 32}); }

} // namespace

QIcon ControlsGlyph() { return ButtonGlyph(QStringLiteral(":/Controls.svg")); }
QIcon PrintGlyph() { return ButtonGlyph(QStringLiteral(":/Print.svg")); }
QIcon SaveFileGlyph() { return ButtonGlyph(QStringLiteral(":/SaveFile.svg")); }
