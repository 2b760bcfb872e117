#pragma once
// The 35 named colours that every colour setting of the graphs and pictures refers to
// by code, the conversions between code, name and colour value, and the rule that
// turns colours black while a picture is drawn for the printer.
#include "core/GenRtn.h"
#include "core/ViewState.h"

#include <string>

using ColorIndex = int; // 0..34

inline constexpr int ColorCount = 35;
inline constexpr ColorIndex NoColorIndex = 255; // a name that matches no colour

// The colour of a code: black for a code outside 0..34. Codes 33 and 34 are the system's
// button-face and window colours, kept symbolic until they are drawn (ResolveColor).
TColor ColorIndexToColor(ColorIndex code);
// The colour of a code in a drawing for the printer: monochrome printing gives black for
// every code, and colour printing turns white black.
TColor PrinterColor(ColorIndex code);
// The name of a code, empty for a code outside 0..34.
std::string ColorIndexToName(ColorIndex code);
// Finds a name (trimmed of blanks and control characters, case kept) and stores its code,
// or NoColorIndex when no name matches; returns ColorIndexToColor of that code.
TColor ColorNameToIndex(const std::string& name, ColorIndex& code);
// The name of the first code whose colour equals the colour, or empty.
std::string ColorToColorName(TColor colour);
