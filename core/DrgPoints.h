#pragma once
// The data points of a ".drg" custom drag function, read and checked by one routine for
// the registry's check of the file, the engine's working table and the drag analyzer, so
// that one file gives one curve wherever it is used.
#include "DragTables.h"

#include <array>
#include <string>
#include <vector>

// Why the points of a file cannot be used; None when they can.
enum class TDrgFault { None, MachOutOfRange, OutOfOrder, TooManyPoints, CdOutOfRange, MissingColumn };

// What a reading found: the points read (0..Count - 1, Mach ascending), the highest Mach
// among them, and the first fault with its line (the header is line 1) and the number
// text that caused it.
struct TDrgPoints {
    std::array<double, MaxCustomDragPoints> CustomDragMach{};
    std::array<double, MaxCustomDragPoints> CustomDragCd{};
    int Count = 0;
    double HighestMach = -1;
    TDrgFault Fault = TDrgFault::None;
    int FaultLine = 0;
    std::string FaultText;
};

// Reads the points of a ".drg" file's lines (line 0 is its header), Cd first when
// cdFirst. The points end at the first empty line; a line of blanks is skipped. The
// reading stops at the first line no curve can use: a Mach that is no number from 0 to
// 10 or is below the one before, a Cd that is not above 0 and below 10, a point past the
// arrays' 501, a line of one or of three numbers.
TDrgPoints ReadDrgPoints(const std::vector<std::string>& lines, bool cdFirst);

// The drag coefficient of the points 0..lastIndex at a velocity in f/s, by linear
// interpolation in Mach (relative to 1116.45 f/s when standardMach, else 1120.27 f/s).
double CdAtMach(const TDrgPoints& points, int lastIndex, bool standardMach, double velocity);
