// The fonts the windows are designed in, given in pixels as the designs give them.
#include "platform/Fonts.h"

namespace {

QFont PixelFont(const char* family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont PointFont(const char* family, int points, bool bold) {
    QFont font(family);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

QFont ArialFont(int pixels, bool bold) { return PixelFont("Arial", pixels, bold); }

QFont ArialPoints(int points, bool bold) { return PointFont("Arial", points, bold); }

QFont BoldArialPoints(int points) { return ArialPoints(points, true); }

QFont BoldArialBlackPoints(int points) { return PointFont("Arial Black", points, true); }

QFont MsSerifFont(int pixels, bool bold) { return PixelFont("MS Serif", pixels, bold); }

QFont MsSansSerifFont() { return QFont("MS Sans Serif"); }

QFont TimesNewRomanPoints(int points) {
    QFont font("Times New Roman");
    font.setPointSize(points);
    return font;
}

QFont TimesNewRomanFont(int pixels) { return PixelFont("Times New Roman", pixels, false); }
