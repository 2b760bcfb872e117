#pragma once
// The engine's per-slot numeric inputs, parsed from a slot's text fields at each
// computation, in the units the fields hold (English or metric; ranges in yards or
// meters). Index = trace slot 0..4. The atmosphere reads altitude, temperature,
// pressure and humidity from here; the reported-pressure calculator writes the
// pressure back.
#include <array>

using TTraceNumbers = std::array<double, 5>;

extern TTraceNumbers TraceMuzzleVel;   // f/s or m/s
extern TTraceNumbers TraceBulletWgt;   // grains or grams
extern TTraceNumbers TraceAltitude;    // feet or meters
extern TTraceNumbers TraceTemperature; // degrees F or C
extern TTraceNumbers TracePressure;    // reported pressure, inHg or mm Hg
extern TTraceNumbers TraceHumidity;    // percent
extern TTraceNumbers TraceWindSpeed;   // mph or m/s
extern TTraceNumbers TraceSlope;       // degrees
extern TTraceNumbers TraceSightAdj;    // MOA
extern TTraceNumbers TraceZeroRange;   // yards or meters
extern TTraceNumbers TraceZeroOffset;  // inches or cm
extern TTraceNumbers TraceVitalZone;   // inches or cm
extern TTraceNumbers TraceSightHeight; // inches or cm
