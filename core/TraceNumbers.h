#pragma once
// The engine's per-slot numeric inputs, parsed from a slot's text fields at each
// computation, in the units the fields hold (English or metric; ranges in yards or
// meters). Index = trace slot 0..4. The atmosphere reads altitude, temperature,
// pressure and humidity from here; the reported-pressure calculator writes the
// pressure back.
#include <array>

using TTraceNumbers = std::array<double, 5>;

// The parsed inputs of every slot in one record, all 0 before the first computation.
struct TTraceNumberState {
    TTraceNumbers TraceMuzzleVel{}; // f/s or m/s
    TTraceNumbers TraceBulletWgt{}; // grains or grams
    TTraceNumbers TraceAltitude{}; // feet or meters
    TTraceNumbers TraceTemperature{}; // degrees F or C
    TTraceNumbers TracePressure{}; // reported pressure, inHg or mm Hg
    TTraceNumbers TraceHumidity{}; // percent
    TTraceNumbers TraceWindSpeed{}; // mph or m/s
    TTraceNumbers TraceSlope{}; // degrees
    TTraceNumbers TraceSightAdj{}; // MOA
    TTraceNumbers TraceZeroRange{}; // yards or meters
    TTraceNumbers TraceZeroOffset{}; // inches or cm
    TTraceNumbers TraceVitalZone{}; // inches or cm
    TTraceNumbers TraceSightHeight{}; // inches or cm
    bool operator==(const TTraceNumberState&) const = default;
};

extern TTraceNumberState TraceNumberState;
