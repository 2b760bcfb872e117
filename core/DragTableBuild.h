#pragma once
// The arithmetic shared by every builder of a drag table from a drag-function file: the
// 1850 f/s extension of a ".dct" table, its resampling to 10 f/s, and the conversion of
// a ".drg" function's drag coefficients into the same quantity. The engine builds its
// one working table with it and the drag analyzer a table per trace, each into an array
// of its own size.
#include "DragTables.h"
#include "DrgPoints.h"

// A table being built in an array of the caller's: entry i (1..Count) is the value at
// (FirstIndex + i) * Step f/s, entry 0 is 0; LastIndex is the array's last entry.
struct TDragTableSpan {
    float* Values = nullptr;
    int LastIndex = 0;
    int Count = 0;
    int Step = 10;
    int FirstIndex = 0;
    int MinVel = 0, MaxVel = 0; // f/s
};

// Whether a ".dct" table of valueCount values from minVel by step f/s, extended by
// 1850 f/s and resampled to 10 f/s, fits an array whose last entry is lastIndex.
bool DctTableFits(int valueCount, int minVel, int step, int lastIndex);
// Extends the points Values[1..Count] (from MinVel by Step) by 1850 f/s, carrying the
// value / velocity ratio on in a straight line, and resamples them to 10 f/s when the
// step is wider. False, with the table left as it is, when the result would not fit.
bool ExtendAndResampleDct(TDragTableSpan& table);
// Converts the custom function of points 0..lastPoint for the entry's projectile into
// values at 10 f/s from 100 f/s up to the entry's maximum velocity + 1850 f/s. Fills as
// many values as the array holds; false when it could not hold them all.
bool ConvertDrgFunction(const DragTableMetaData& entry, const TDrgPoints& points, int lastPoint,
                        TDragTableSpan& table);
// The value at a velocity by linear interpolation, never read past the array.
float DragSpanValueAt(const TDragTableSpan& table, int velocity);
