#include "platform/Fonts.h"

QFont ArialFont(int pixels, bool bold) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont BoldArialPoints(int points) {
    QFont font("Arial");
    font.setPointSize(points);
    font.setBold(true);
    return font;
}
