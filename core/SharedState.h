#pragma once
// The program-wide working records that live for the whole run: the trace input
// slots, the result arrays, field formats and limits, unit labels, the sight-adjust
// unit, the range-scale tables and the remembered calculator inputs.
// Arrays that the program indexes from 1 are sized one larger and keep index 0 unused,
// so that every index reads as it does everywhere else in the program.
#include "ShortString.h"

#include <array>
#include <cstdint>
#include <string>

// ---- Trace inputs -------------------------------------------------------------

// The 52 text fields of a trace, in record order.
namespace tf {
enum TraceFieldIndex : int {
    TraceName = 0, FindText, BC, MuzzleVel, SightAdj, ZeroRange, VitalZone, BulletWgt,
    Altitude, Temperature, Pressure, Humidity, WindSpeed, WindClock, RangeSlope, SightHeight,
    Category, ZeroOffset, BandVel1, BandBC2, BandVel2, BandBC3, BandVel3, BandBC4, BandVel4,
    BandBC5, DragTableName, Spare27, Spare28, Spare29, Spare30, Spare31, Caliber, LoadName,
    GunName, BarrelLen, BulletMfg, CatalogNo, BulletStyle, Powder, PowderWgt, LotNumber,
    Primer, Brass, LoadOAL, VelocitySD, PeakPress, GroupSize, GroupRSD, Source, GunWgt, TrimLen
};
} // namespace tf

// Field indexes (fn): record field + 1 for 1..18, the index of the field format and limit
// arrays and of the trace window's edits; then the five spin-drift and Coriolis texts.
namespace fn {
enum TFieldNumber : int {
    TraceName = 1, FindText, BC, MuzzleVel, SightAdj, ZeroRange, VitalZone, BulletWgt, Altitude,
    Temperature, Pressure, Humidity, WindSpeed, WindClock, RangeSlope, SightHeight, Category,
    ZeroOffset, BarrelTwist, BulletLength, BulletDiameter, ShootingDir, Latitude
};
inline constexpr int LastRecordField = ZeroOffset; // 1..18 are record fields
inline constexpr int FirstSpinField = BarrelTwist; // 19..23 are the spin-drift texts
inline constexpr int LastField = Latitude;
static_assert(ZeroOffset == tf::ZeroOffset + 1 && MuzzleVel == tf::MuzzleVel + 1, "fn is record field + 1");
} // namespace fn

using TraceText = ShortString<20>;

struct TTraceInputRec {
    std::array<TraceText, 52> Fields{};
    TraceText& operator[](int field) { return Fields[static_cast<std::size_t>(field)]; }
    const TraceText& operator[](int field) const { return Fields[static_cast<std::size_t>(field)]; }
};
static_assert(sizeof(TTraceInputRec) == 1092, "a trace input record is 52 fields of 21 bytes");

// What a trace solves for.
// The fm prefix keeps the modes apart from the engine routines FindSightAdj and FindZeroedRange.
enum TFindMode : int { fmSightAdj = 0, fmZeroedRange = 1, fmMuzzleVel = 2, fmPointBlank = 3 };

// Slots 1..3 are the user's traces, 0 the scratch slot, 4 the classic graph's scratch.
extern std::array<TTraceInputRec, 5> TraceInputs;
extern std::array<TFindMode, 5> TraceFindModes;
// Per slot the five spin-drift and Coriolis texts, indexes 1..5: barrel twist, bullet
// length, bullet diameter, shooting direction, latitude.
extern std::array<std::array<ShortString<7>, 6>, 5> SpinDriftInputs;
extern std::array<bool, 5> SpinDriftOn;
extern std::array<bool, 5> CoriolisOn;
extern std::array<bool, 5> TwistRight;
extern std::array<ShortString<255>, 4> TraceNotes;
extern std::array<ShortString<50>, 4> TraceLegends;

// ---- Results --------------------------------------------------------------------

inline constexpr int ResultStepCount = 2503;
using TTraceResultRow = std::array<double, ResultStepCount>;
using TTraceResultArray = std::array<TTraceResultRow, 5>;

extern TTraceResultArray ResultVelocity, ResultTOF, ResultDrop, ResultPath, ResultDrift,
    ResultEnergy, ResultCDFC, ResultZeroAdj, ResultMomentum;

// ---- Status, flags ------------------------------------------------------------------

extern int ErrorCode;     // status of the last operation, 0 = success
extern int CalcErrorCode; // result code of the last trace computation
extern int CurrentTrace;  // the slot the engine works on
extern int DialogTrace;   // the trace a trace window or trace dialog being opened is for
extern std::array<bool, 4> TraceActive;     // [1..3]: the trace's window is open
extern std::array<int, 4> TraceNeedsRecalc; // [0..3]: forced-change kind, 0 = none
extern int ResultsStale;                    // 1 = results must be recalculated
extern bool RecalcSingleTrace;
extern bool RecalcRunning;
extern bool ClosingAllWindows;
extern bool VaporTableBuilt;
extern bool LockedZerosNotice;
extern bool G1NoteShown;
extern bool CalculatorOpen;
extern bool InputsPreloaded;

// File modes used when opening the program's binary files.
extern int OpenModeRead;      // 32: read, others may not write
extern int OpenModeReadWrite; // 18: read and write, exclusive

// ---- Locale, folders, captions ---------------------------------------------------------

extern char DecimalSep;     // the locale's decimal separator
extern char TextDecimalSep; // the separator of a text being read
extern std::string ProgramFolder; // the program's folder with a trailing "/"
extern std::string HelpFolder;    // ProgramFolder + "HelpFiles/"
extern std::string ProductCaption;
extern std::string ProjectFileName;
extern std::string ProjectFolder;

// ---- Units -----------------------------------------------------------------------------------

extern bool MetricUnits;   // unit system: false English, true metric
extern bool RangeInMeters; // range unit
extern int RangeScale;     // 1..12

extern std::array<int, 13> RangeScaleMax;                   // [0..12]
extern std::array<std::array<int, 9>, 13> RangeStepTable;   // [1..12][1..8], 0 = unused

using UnitLabel = ShortString<11>;
extern UnitLabel LblVelocity, LblDistance, LblBulletWgt, LblCmOrIn, LblCmOrInches, LblMmOrIn,
    LblTemperature, LblTemperatureOem, LblWindSpeed, LblPeakPressure, LblRange, LblEnergy,
    LblMomentum, LblGunWgt;
// The units row of the report view per column: C.D.F.C., drop, energy, momentum, path,
// time of flight, velocity, drift, zero adjustment.
extern std::array<ShortString<6>, 9> ReportUnitLabels;

// ---- Field formats and limits, index = field number + 1 (1..52) -----------------------------

extern std::array<int, 53> TraceFieldWidth;    // precision: significant digits
extern std::array<int, 53> TraceFieldDecimals;
extern std::array<float, 53> TraceFieldMin;
extern std::array<float, 53> TraceFieldMax;
extern std::array<float, 53> TraceFieldDefault;
// The spin-drift and Coriolis texts, indexes 1..5.
extern std::array<int, 6> SpinFieldWidth;
extern std::array<int, 6> SpinFieldDecimals;
extern std::array<float, 6> SpinFieldMin;
extern std::array<float, 6> SpinFieldMax;
extern std::array<float, 6> SpinFieldDefault;

// ---- Sight-adjust unit ------------------------------------------------------------------------

enum TSightAdjUnitCode : std::uint8_t {
    SightUnitMOA = 0, SightUnitMRad = 5, SightUnitMDot = 10, SightUnitIPHY = 15,
    SightUnitCPHM = 35, SightUnitIPHM = 48, SightUnitCustom = 85
};
extern std::uint8_t SightAdjUnit;
extern UnitLabel SightUnitSymbol;
extern double SightUnitFactor;    // units per MOA
extern double SightUnitInvFactor; // MOA per unit
extern double SightUnitLimit;     // 1800 MOA in the unit

// ---- Remembered calculator inputs -----------------------------------------------------------

struct TCalcBCInputs {
    float Velocity1 = 1100, Velocity2 = 1000, Distance = 100;
    int DistanceUnit = 0; // 0 = unset
    int Method = 1;       // 1 = velocity and velocity
    double TimeOfFlight = 0.125;
};
struct TCalcMVInputs {
    float MeasuredVelocity = 1000, Distance = 10;
    int DistanceUnit = 0;
};
extern TCalcBCInputs CalcBCInputs;
extern TCalcMVInputs CalcMVInputs;
extern float CalcPressInput;
extern float CalcWetBulbInput;

// 29.53, 15.0 and 750.1 as the locale writes them, for "Set &Standard Atmosphere".
struct TStdAtmosphereTexts {
    ShortString<5> Pressure;    // inHg
    ShortString<4> Temperature; // degrees C
    ShortString<5> PressureMm;  // mm Hg
};
extern TStdAtmosphereTexts StdAtmosphereTexts;

// Resets every record of this header to its state before start-up; tests use it to
// begin from a known state.
void ResetSharedState();
