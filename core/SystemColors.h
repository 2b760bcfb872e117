#pragma once
// The desktop colours the program's settings name: a TColor whose high byte 0xFF marks
// a system colour, the index of the desktop colour in the low byte.
#include "GenRtn.h"

inline constexpr TColor clSystemColor = 0xFF000000u;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clAqua = 0x00FFFF00;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;

inline bool IsSystemColor(TColor colour) { return (colour & 0xFF000000u) != 0; }
