#pragma once
// The value rules of the Explore window: how each slider's position turns into the text
// written into the explored trace and back, the wind bars' components and clock texts,
// the chart sampling of a range scale and the angular scales of the target's up-downs.
// They hold no state of the window, so that each rule can be checked on its own.
#include <array>
#include <cmath>
#include <string>

// Round as the rest of the program does: halves to the even neighbour.
inline int RoundEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// ---- Velocity pair: hundreds bar (Min100..Max100) and units bar (0..99) ----
struct TVelocityBars {
    int Min100 = 2, Max100 = 2; // the hundreds bar's range
    int Pos100 = 2, Pos1 = 0;   // the bars' positions
};
// The text a moved bar writes into record field `field` in the unit system given: the value
// held within the field's limits and written with the field's decimals, as a typed value
// is committed. The muzzle velocity takes the drag table's range where it has one.
std::string MovedFieldText(double value, int field, bool metric);
std::string MovedVelocityText(int velocity, double velMin, double velMax);

// The bars for a velocity text and the drag table's lowest and highest velocity. When the
// table gives no usable range (not found, or a high lowest velocity), the hundreds bar
// runs from Min100 to twice the trace's own hundreds, so the velocity is held.
TVelocityBars LoadVelocityBars(const std::string& text, double velMin, double velMax);
int VelocityOfBars(int min100, int max100, int pos100, int pos1);

// ---- Ballistic coefficient bar (1..249) ----
struct TBCBar {
    double Start = 0.001, Base = 0, Rest = 0;
    int Position = 249;
};
TBCBar LoadBCBar(const std::string& text);
double BCOfPosition(const TBCBar& bar, int position);
// The coefficient's text, as the field writes it.
std::string BCText(double bc);
// A band coefficient (record field `field`) scaled with the main one; the band's own value
// when the start coefficient gives no ratio.
std::string ScaledBandText(int field, double band, double bc, double start);

// ---- Temperature bar (0..150 English, 0..160 metric) and altitude bar (0..250) ----
int TemperatureMax(bool metric);
// The position nearest the value (a value outside the bar gives its end).
int TemperaturePosition(const std::string& text, bool metric);
std::string TemperatureText(int position, bool metric);
int AltitudePosition(const std::string& text, bool metric);
std::string AltitudeText(int position, bool metric);

// ---- Zeroed range ----
// The zero-range text as a whole number, 5 when it is none.
int ZeroRangeValue(const std::string& text);

// ---- Wind ----
// A wind-clock text as hours (hours + minutes / 60); 0 for a text that is no number.
double ClockHours(const std::string& text);
// The cross (positive from the right) and head/tail (positive from behind) components of
// a wind in mph.
struct TWindParts {
    double Cross = 0, HeadTail = 0;
};
TWindParts WindComponents(double speedMph, double clockHours);
// A wind-speed text in mph (metric texts are m/s); 0 for a text that is no number.
double WindSpeedMph(const std::string& text, bool metric);
// The bar factor for the components: 40 / the larger in whole mph above 40, else 1.
double WindFactorFor(const TWindParts& parts);
// The bar positions (0..160) of a wind.
std::array<int, 2> WindBarPositions(const TWindParts& parts, double factor); // cross, head/tail
// The wind the bars set: speed in mph, the clock angle in degrees (0 = 12 o'clock,
// clockwise) and the angle d of the arrow from the horizontal.
struct TBarWind {
    int A = 0, B = 0; // cross - 80, 80 - head/tail
    double M = 0, Speed = 0, Angle = 0, D = 90;
};
TBarWind WindOfBars(int crossPos, int headTailPos, double factor);
// Moves the bars toward 80 until the speed rounds to 63 mph or less: the bar moved last
// first, then, once it is at 80, the other one.
void HoldWindLimit(int& crossPos, int& headTailPos, bool lastCross, double factor);
// The wind-speed text of a moved wind (mph from the bars): whole mph, or m/s with the
// field's decimal.
std::string WindSpeedText(double speedMph, bool metric);
// The clock angle in degrees (0 = 12 o'clock, clockwise) of a wind-clock text.
double ClockAngle(const std::string& text);
// "03:00", "01:30", "12:04": the clock text of an angle in degrees.
std::string ClockText(double angle);
// The cross-wind component of a trace's wind, as the target legend shows it.
std::string CrossWindText(const std::string& speedText, const std::string& clockText);

// ---- Charts ----
struct TChartSampling {
    int Q = 1;    // range units between points
    int R = 1;    // result steps between points
    int Mmin = 1; // the first point an angle is drawn for
};
TChartSampling ChartSampling(int rangeScale, int scaleMax);
// Result steps between the target's strike-path points: those between the charts' points.
int TargetPathStep(int rangeScale, int scaleMax);

// ---- Target up-downs ----
inline constexpr std::array<int, 25> TargetSizeTable = {5,   10,  15,  20,   25,   40,   50,   75,   100,
                                                        125, 150, 200, 250,  300,  400,  500,  750,  1000,
                                                        1250, 1500, 2500, 5000, 7500, 10000, 25000};
// In MOA.
double StrikeRadiusScale(int position, double sightUnitInvFactor);
double WindageScale(int position, double sightUnitInvFactor);
// The up-downs' texts without their unit.
std::string StrikeRadiusText(int position, double sightUnitFactor, double sightUnitInvFactor);
std::string WindageText(int position, double sightUnitFactor, double sightUnitInvFactor);

// A whole number with thousands separators ("1,000"; "1.000" where the decimal separator is
// a comma).
std::string GroupedNumber(double value, char decimalSep);
