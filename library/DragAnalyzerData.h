#pragma once
// The drag analyzer's data of one trace: its own copy of the trace's retardation table,
// read from the drag-function file the trace names and kept until the trace names
// another file, its coefficient bands, air, wind, and from these its curve of drag in
// G's over the table's velocities. Velocities are in f/s and decelerations in f/s²
// whatever unit system is shown; the routines read the trace's text fields and its
// last computation from the shared state.
#include "core/ResultData.h"

#include <array>
#include <string>

// Table values kept per trace (entries 0..2002); the curve has a point per value.
inline constexpr int DragToolTableSize = 2003;

struct TDragTraceData {
    // ---- The table ----
    std::string LoadedDragFile; // full path of the file the table was built from
    bool TableOK = false;       // the table is usable
    bool TableFailed = false;   // the last attempt to read the file failed
    int TableMinVelocity = 0, TableMaxVelocity = 0;
    int TableCount = 0;
    int TableStep = 0;
    // Value i (1..TableCount) belongs to (i + TableFirstIndex) * TableStep f/s.
    int TableFirstIndex = 0;
    std::array<float, DragToolTableSize> Retardation{};

    // ---- Bands, air, wind ----
    // Band j applies from BandVelocity[j] f/s up with coefficient BandBC[j].
    std::array<float, 5> BandVelocity{}, BandBC{};
    float DensityFactor = 1;     // air density / standard, humidity included
    float SoundSpeed = 1120.27f; // local speed of sound, f/s
    float SoundRatio = 1;        // 1120.27 / SoundSpeed
    float WindComponent = 0;     // along the line of fire, f/s, positive for a tail wind
    double AltitudeDensity = 1;  // standard density ratio at the trace's altitude

    // ---- The curve: point k (1..TableCount) ----
    std::array<int, DragToolTableSize> CurveVelocity{}; // air velocity, f/s
    std::array<float, DragToolTableSize> CurveGs{};     // drag in G's
};

// What the Information page shows of a trace.
struct TDragInfoTexts {
    std::string MachVelocity; // "1117.6 f/s"
    std::string AirDensity;   // "97.3 %"
    std::string Wind;         // "15 f/s headwind", "4 f/s tailwind" or "no wind"
};

// Reads the table of trace t's drag function unless the file is the one already held.
// A missing registry name or file leaves the data as it was; an unusable table sets
// TableFailed (and empties the table when its steps are the fault).
void BuildDragTable(TDragTraceData& d, int t);
// The five coefficient bands from the trace's band fields.
void LoadBands(TDragTraceData& d, int t);
// The coefficient at an integer air velocity: the band's coefficient over the density.
float BandCoefficient(const TDragTraceData& d, int airVelocity);
// The same for a real velocity; -1 outside the table's velocities.
float BandBCAt(const TDragTraceData& d, double velocity);
// Density factor and speed of sound from the trace's atmosphere fields.
void CalcAtmosphere(TDragTraceData& d, int t);
// The wind component from the trace's wind speed and clock fields.
void CalcWind(TDragTraceData& d, int t);
// The deceleration, f/s², at an integer air velocity with a coefficient, the slope's
// share of gravity included.
float DecelerationAt(const TDragTraceData& d, int t, int velocity, float bc);
// How much denser (or thinner) the air is where trace t has slowed to v on a sloped
// range, relative to the trace's own altitude; 1 on a level range. Where the bullet is
// comes from the trace's velocities in the results record.
double SlopeDensityFactor(const TDragTraceData& d, int t, double v, const TResultData& results);
// The standard density at trace t's altitude for a usable table, else 1.
void SetAltitudeDensity(TDragTraceData& d, int t);
// The curve from the table, bands, air and wind.
void BuildDragCurve(TDragTraceData& d, int t, const TResultData& results);
// Bands, atmosphere, wind and curve, in that order, for a usable table.
void BuildTraceCurve(TDragTraceData& d, int t, const TResultData& results);
// The Information page's texts in the unit system's velocity unit.
TDragInfoTexts InfoTexts(const TDragTraceData& d);
