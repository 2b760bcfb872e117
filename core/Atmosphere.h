#pragma once
// The atmosphere of the current trace (air density and speed of sound relative to the
// standard atmosphere, station pressure) and the two calculators' helpers: reported
// pressure from a measured one, and relative humidity from wet- and dry-bulb readings.
#include <array>

// Results for the trace last prepared.
extern double AirDensityRatio;       // air density / standard atmosphere's
extern double StationPressure;       // absolute pressure at the altitude, inHg (mm Hg metric)
extern double StdPressureAtAltitude; // standard pressure at the altitude, inHg (mm Hg metric)
extern double SoundSpeedRatio;       // 1120.27 f/s / local speed of sound

// Saturation vapour pressure of water, inHg, entry k at 2k degrees F (0..168 F).
extern std::array<float, 85> VaporPressureTable;

void CalcAtmosphere();
void BuildVaporPressureTable();
// With StationPressure set to a measured pressure, writes the reported pressure into
// TracePressure[CurrentTrace].
void CalcReportedPressure();
// Relative humidity in percent; degrees F in English units, C in metric. ErrorCode 0, or
// 1 dry bulb outside -10..40 C, 2 table file missing, 3 table file too short.
float CalcRelHumidity(float wetBulb, float dryBulb);
