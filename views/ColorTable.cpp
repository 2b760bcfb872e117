// The 35 named colours of the graphs and pictures, by code.
#include "ColorTable.h"

#include "core/ViewState.h"
#include "platform/Colors.h"

#include <array>

namespace {

constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) {
    return r | (g << 8) | (b << 16);
}

struct NamedColor {
    const char* name;
    TColor colour;
};

constexpr std::array<NamedColor, ColorCount> Colors = {{
    {"Black", Rgb(0, 0, 0)},
    {"Navy", Rgb(0, 0, 128)},
    {"Green", Rgb(0, 128, 0)},
    {"Teal", Rgb(0, 128, 128)},
    {"Maroon", Rgb(128, 0, 0)},
    {"Purple", Rgb(128, 0, 128)},
    {"Olive", Rgb(128, 128, 0)},
    {"Silver", Rgb(192, 192, 192)},
    {"Gray", Rgb(128, 128, 128)},
    {"Blue", Rgb(0, 0, 255)},
    {"Lime", Rgb(0, 255, 0)},
    {"Aqua", Rgb(0, 255, 255)},
    {"Red", Rgb(255, 0, 0)},
    {"Fuchsia", Rgb(255, 0, 255)},
    {"Yellow", Rgb(255, 255, 0)},
    {"White", Rgb(255, 255, 255)},
    {"Money Green", Rgb(192, 220, 192)},
    {"Sky Blue", Rgb(166, 202, 240)},
    {"Cream", Rgb(255, 251, 240)},
    {"Medium Gray", Rgb(160, 160, 164)},
    {"Slate Gray", Rgb(112, 128, 144)},
    {"Brown", Rgb(165, 42, 42)},
    {"Sandy Brown", Rgb(244, 164, 96)},
    {"Saddle Brown", Rgb(139, 69, 19)},
    {"Tan", Rgb(210, 180, 140)},
    {"Light Yellow", Rgb(255, 255, 224)},
    {"Linen", Rgb(250, 240, 230)},
    {"Chocolate", Rgb(210, 105, 30)},
    {"Wheat", Rgb(245, 222, 179)},
    {"Royal Blue", Rgb(65, 105, 225)},
    {"Light Blue", Rgb(173, 216, 230)},
    {"Light Green", Rgb(144, 238, 144)},
    {"Orange", Rgb(255, 165, 0)},
    {"Win Button Face", clBtnFace},
    {"Win Window", clWindow},
}};

constexpr ColorIndex WhiteIndex = 15;

bool ValidCode(ColorIndex code) {
    return code >= 0 && code < ColorCount;
}

} // namespace

TColor ColorIndexToColor(ColorIndex code) {
    if (!ValidCode(code)) return 0;
    return Colors[static_cast<std::size_t>(code)].colour;
}

TColor PrinterColor(ColorIndex code) {
    if (!ViewState.PrintInColor || code == WhiteIndex) return 0;
    return ColorIndexToColor(code);
}

std::string ColorIndexToName(ColorIndex code) {
    return ValidCode(code) ? Colors[static_cast<std::size_t>(code)].name : std::string();
}

TColor ColorNameToIndex(const std::string& name, ColorIndex& code) {
    const std::string wanted = TrimText(name);
    code = NoColorIndex;
    for (ColorIndex i = 0; i < ColorCount; ++i) {
        if (wanted == Colors[static_cast<std::size_t>(i)].name) {
            code = i;
            break;
        }
    }
    return ColorIndexToColor(code);
}

std::string ColorToColorName(TColor colour) {
    for (ColorIndex i = 0; i < ColorCount; ++i)
        if (ColorIndexToColor(i) == colour) return ColorIndexToName(i);
    return std::string();
}
