#pragma once
// The air a trace's bullet flies through as the views figure it from the trace's own
// text fields (altitude, temperature, pressure, humidity, wind speed and clock), in
// English units and single precision, without running the engine: air density and
// speed of sound for the drag analyzer and the Mach bars, and the wind along the line
// of fire.
#include "SharedState.h"

struct TFieldAtmosphere {
    float DensityFactor = 1;     // air density / standard, humidity included
    float SoundSpeed = 1120.27f; // f/s, still air
    float HumidityFactor = 1;    // the humidity's correction (1: none)
};

// The standard atmosphere's density ratio at an altitude in feet.
double StdDensityAt(double altitudeFt);
// The air of a trace's own fields, in metric or English units as `metric` says.
TFieldAtmosphere FieldAtmosphere(const TTraceInputRec& inputs, bool metric);
// The wind component along the line of fire of the trace's wind speed and clock
// direction, f/s: positive for a tail wind (from 6 o'clock), negative for a head wind.
float TraceHeadWind(const TTraceInputRec& inputs, bool metric);
