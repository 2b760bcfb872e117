#pragma once
// Conversions the engine's formulas share: they work in feet, feet per second and
// inches, while a slot's numbers are in the units of its fields.
#include "Constants.h"
#include "EngineState.h"
#include "SharedState.h"

// A slot's muzzle velocity in f/s.
inline double MuzzleVelocityFps(int slot) {
    return MetricUnits ? TraceMuzzleVel[slot] * FeetPerMeter : TraceMuzzleVel[slot];
}
// A range in range units (yards or meters) in feet.
inline double RangeUnitsToFeet(double range) { return RangeInMeters ? range * FeetPerMeter : range * 3.0; }
// A range in feet in range units.
inline double FeetToRangeUnits(double feet) { return RangeInMeters ? feet * MeterPerFoot : feet / 3.0; }
// A height of the display unit (inches or cm) in inches.
inline double HeightToInches(double height) { return MetricUnits ? height * InchPerCm : height; }
// Height of the display unit per foot of range and MOA.
inline double HeightPerFtPerMOA() { return MetricUnits ? InchPerFtPerMOA * CmPerInch : InchPerFtPerMOA; }
// A velocity in f/s in the display unit, and back.
inline double FpsToVelocityUnit(double fps) { return MetricUnits ? fps * MeterPerFoot : fps; }
inline double VelocityUnitToFps(double v) { return MetricUnits ? v * FeetPerMeter : v; }
