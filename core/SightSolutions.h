#pragma once
// The sight solutions relate the drop row of the current slot to its line of sight: the
// path row, the sight adjustment that zeroes at the zero range, the near and far ranges
// where the path crosses the zero-offset line, and the maximum point-blank range for a
// vital zone.

// Near crossing of the zero-offset line in range units, 0 when there is none.
extern double CloseZeroRange;
// Far crossing in range units, or the near one when there is no far one, or 0.
extern double FarZeroRange;
// Maximum point-blank range in range units; below 0 when none was found.
extern double MPBRRange;
extern double MPBRSightAdj;  // MOA; -99999 while none is found
extern double MPBRZeroRange; // range units
extern int MPBRScaleIndex;   // the range scale the point-blank search is trying

// The path row from the drop row and TraceSightAdj.
void CalcPathFromSightAdj();
// Solves TraceSightAdj for the zero range and zero offset and writes the path row;
// ErrorCode 307 when more than 1800 MOA would be needed (or there is no zero range).
void FindSightAdj();
// CloseZeroRange and FarZeroRange for the slot's TraceSightAdj.
void FindZeroedRange();
// MPBRRange, MPBRSightAdj and MPBRZeroRange; ErrorCode 305 when no range scale 1..8 fits.
void FindMaxPointBlank();
// Evaluates the computed rows (at most 100 steps) for the vital zone; ranges in feet.
void MaxPointBlankScan();
