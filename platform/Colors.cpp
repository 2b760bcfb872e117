// TColor to QColor and back, system colours included.
#include "Colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

// The palette entry that stands for each desktop colour index.
QColor SystemQColor(unsigned index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 3: return palette.color(QPalette::Inactive, QPalette::Highlight); // inactive caption
    case 5: return palette.color(QPalette::Base);                          // window
    case 7:                                                                // menu text
    case 8: return palette.color(QPalette::Text);                          // window text
    case 12:                                                               // application workspace
    case 16: return palette.color(QPalette::Dark);                         // button shadow
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);     // gray text
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);                        // button highlight
    case 21: return palette.color(QPalette::Shadow);                       // dark shadow
    case 22: return palette.color(QPalette::Midlight);                     // light
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    case 15:                                                               // button face
    default: return palette.color(QPalette::Button);
    }
}

TColor RgbOf(const QColor& c) {
    return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
           static_cast<TColor>(c.blue()) << 16;
}

TColor ResolveSystemColor(TColor colour) { return RgbOf(SystemQColor(colour & 0xFFu)); }

} // namespace

QColor ColorToQColor(TColor colour) {
    if (IsSystemColor(colour)) return SystemQColor(colour & 0xFFu);
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

TColor QColorToColor(const QColor& colour, TColor previous) {
    if (IsSystemColor(previous) && SystemQColor(previous & 0xFFu).rgb() == colour.rgb()) return previous;
    return RgbOf(colour);
}

void InstallSystemColorResolver() { SetSystemColorResolver(&ResolveSystemColor); }

void SetWindowColor(QWidget* widget, TColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ColorToQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetEditColor(QWidget* widget, TColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, ColorToQColor(colour));
    widget->setPalette(palette);
}
