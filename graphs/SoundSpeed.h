#pragma once
// The speed of sound a trace's bullet meets, for the Mach bars of the chart graph: from
// the trace's altitude, temperature, pressure and humidity, with the wind component
// along the line of fire added (a tail wind carries the air, and the sound, along).
#include "core/SharedState.h"
#include "core/TraceAtmosphere.h"

struct TTraceSound {
    float SoundSpeed = 0; // f/s, or m/s in metric units, wind component included
    float HeadWind = 0;   // f/s along the line of fire: positive tail wind, negative head wind
};

// The speed of sound with the wind component; builds the vapour-pressure table first
// when it is not built yet.
TTraceSound TraceSoundSpeed(const TTraceInputRec& inputs, bool metric);
