#pragma once
// The working drag table: the drag value of the current trace's drag function at fixed
// velocity steps, the quantity the engine multiplies by the air-relative velocity.
#include "ShortString.h"

#include <array>

inline constexpr int DragValuesSize = 1003; // entries 0..1002
inline constexpr int DragExtension = 1850;  // f/s a ".dct" table is extended by

// Entry j (1..DragValueCount) is the value at (DragFirstIndex + j) * DragVelStep f/s;
// entry 0 is 0 and entry DragValueCount + 1 repeats the last one.
extern std::array<float, DragValuesSize> DragValues;
extern int DragValueCount;
extern int DragVelStep;
extern int DragFirstIndex;
extern int DragMinVel, DragMaxVel; // f/s
// The table now loaded; empty when none. It holds the whole name, so a table whose name
// only begins like the loaded one's is loaded anew, never mistaken for it.
extern AnsiString LoadedDragTableName;

// The points of the custom function being converted, Mach ascending.
extern std::array<double, 501> CustomDragMach;
extern std::array<double, 501> CustomDragCd;

// Builds the working table for slot CurrentTrace from its drag-table name; ErrorCode
// 0 on success, 1 on failure (the table is then empty).
void LoadDragTable();
// The value at a velocity by linear interpolation in the working table.
float InterpolateDragValue(int velocity);
// The drag coefficient of the points 0..lastIndex at a velocity in f/s.
double CdAtMach(int lastIndex, bool standardMach, double velocity);

// Whether a ".dct" table of valueCount values from minVel by step f/s, extended by
// 1850 f/s and resampled to 10 f/s, fits the working arrays.
bool DctTableFits(int valueCount, int minVel, int step);
