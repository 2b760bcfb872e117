#pragma once
// Fixed constants shared across the program: unit conversions, the standard
// atmosphere, file names, record sizes and version texts.
#include <string_view>

inline constexpr std::string_view ProductName = "Quillmark";
inline constexpr std::string_view VersionCaption = "Version 6.8.3";
inline constexpr std::string_view ProgramBuildText = "02";
inline constexpr short ProgramBuild = 2;
inline constexpr std::string_view ApplicationTitle = "Quillmark V6";

inline constexpr float CmPerInch = 2.54f;
inline constexpr float InchPerCm = 0.39370078f;
inline constexpr float MmPerInch = 25.4f;
inline constexpr float InchPerMm = 0.039370079f;
inline constexpr float MeterPerFoot = 0.3048f;
inline constexpr float FeetPerMeter = 3.2808399f;
// The same two in double precision, for the formulas that compute in doubles.
inline constexpr double MeterPerFootDbl = 0.3048;
inline constexpr double FeetPerMeterDbl = 3.2808399;
inline constexpr float MeterPerYard = 0.9144f;
inline constexpr float YardsPerMeter = 1.0936133f;
inline constexpr float MpsPerMph = 0.44704f;
inline constexpr float MphPerMps = 2.2369363f;
inline constexpr float JoulePerFtLb = 1.35582f;
inline constexpr float FtLbPerJoule = 0.737561f;
inline constexpr double GramPerGrain = 0.06479891;
inline constexpr double GrainPerGram = 15.432358352941431;
inline constexpr double GrainPerKg = 15432.4;
inline constexpr double InchesPerMeter = 39.3701;
inline constexpr double PoundPerGrain = 1.0 / 7000.0;
inline constexpr float PoundPerKg = 2.2046f;
inline constexpr float KgPerPound = 0.4536f;
inline constexpr float BarPerPsi = 0.0689476f;
inline constexpr float PsiPerBar = 14.503768f;
inline constexpr double DegPerRad = 57.2957795;
inline constexpr double InchPerFtPerMOA = 0.003490658504;
inline constexpr double MOAInchesPerFoot = 0.003490658504; // the views' angle conversions
inline constexpr double InchPerYdPerMOA = 0.0104719755;
inline constexpr double PiValue = 3.141592653589793;
inline constexpr double MOAPerCircle = 21600.0;
inline constexpr double SoundSpeedStd = 1116.45;
inline constexpr double SoundSpeedMetro = 1120.27;
inline constexpr double StdAirDensity = 1.225;
inline constexpr double StdDensityRatio = 1.0;
inline constexpr float StdGravity = 32.1741f;
inline constexpr float StdPressure = 29.53f;
inline constexpr float StdTemperature = 59.0f;
inline constexpr float StdHumidity = 78.0f;
inline constexpr float StdSoundSpeed = 1120.27f;

inline constexpr std::string_view StdAtmosphereInputs[3] = {"59", "78", "0"};
inline constexpr std::string_view CrLf = "\r\n";
inline constexpr std::string_view ExportFieldSep = "\t";
inline constexpr std::string_view RestartFileName = "Restart.Qkw";
inline constexpr std::string_view WDTableFileName = "WDTable.Qkw";
inline constexpr std::string_view AllCategoriesText = " *All Categories*";

inline constexpr int TraceRecordHeadSize = 40;
inline constexpr int TraceRecordSize = 1024;
inline constexpr int TraceNameListMax = 500;
inline constexpr int RestartSettingsSize = 1024;
inline constexpr int OldTraceRecordSize = 400;
inline constexpr std::string_view TraceRecordMarker = "QKW1";
inline constexpr int TraceStatusLive = 0;
inline constexpr int TraceStatusRemoved = 5;

inline constexpr int ResultSteps = 2503;    // range steps 0..2502 of every result row
inline constexpr int TraceFieldCount = 52;  // fields of a trace input record
