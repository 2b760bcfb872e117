#pragma once
// Trajectory integration of a slot: velocity, time of flight and drop at every
// range step 0..RangeStepCount. Every trajectory is integrated by the Runge-Kutta-Gill
// point-mass method; a fast range-stepped method seeds the zeroing and serves the
// solvers' trial runs. Both fly at the range steps they are handed and return how the
// run went (301, or 310 when the point-mass method used up its time budget).
#include "EngineStatus.h"
#include "WorkingDragTable.h"

#include <array>

// The drag segments the integrators fly with: the scaled drag value and its slope per f/s
// for every velocity step of the working drag table (same indexing), built for one trace's
// air and coefficients before its runs. Only SegmentLowIndex..SegmentHighIndex are built;
// a lookup outside them uses the nearest built segment.
struct TDragSegments {
    std::array<float, DragValuesSize> DragSegValue{}, DragSegSlope{};
    int SegmentLowIndex = 0, SegmentHighIndex = 0;
    // The coefficient the segments were built for, or the smallest of the bands in use;
    // it sets the fast method's sub-step count.
    double SegmentMinBC = 100.0;
    // False when a coefficient the segments use is not above 0: no trajectory can be
    // flown with them and the integrators fail at the first step.
    bool SegmentsUsable = true;
    // Velocity step of the segments, kept with them so that a lookup never depends on a
    // table loaded after they were built.
    double SegVelStep = 10.0;
    double SegInvStep = 0.1;
};

// What the integrators keep between runs: the segments, and the bore elevation above the
// line of sight the point-mass method flies at, MOA. The angle stays from one run to the
// next: the solvers that fly trial runs without setting it fly at the last angle used.
struct TIntegratorState {
    TDragSegments Segments;
    double RKSightAngle = 0.0;
};
extern TIntegratorState Integrator;

// The point-mass state: velocity (f/s), path angle (radians), horizontal distance and
// height (ft), the air-density factor at the current height; the derivatives and Gill's
// round-off accumulators, both in the component order v, angle, x, y.
struct TRKState {
    std::array<double, 4> y{};
    std::array<double, 4> k{};
    std::array<double, 4> q{};
    double rho = 1.0;
};

// The whole trajectory of the slot for its Find mode at `step`; the status is the drag
// table's when it cannot be loaded, else the final run's.
[[nodiscard]] TEngineStatus SolveTrajectory(int slot, const TRangeStep& step);
// The whole trajectory of the slot with the bore `sightAngle` MOA above the line
// of sight, whatever the slot's Find mode; the Max Pnt Blk Rng mode flies at the angle its
// search found.
[[nodiscard]] TEngineStatus SolveTrajectoryAt(int slot, double sightAngle, const TRangeStep& step);
// The segments of the slot's coefficient bands in the atmosphere prepared last.
void BuildMultiBCSegments(int slot);
void BuildDragSegments(int topVelocity, double coefficient);
// The rows 0..step.StepCount of the slot by either method, with the segments built last;
// the rows a failed run did not reach are -1.
TEngineStatus IntegrateFast(int slot, const TRangeStep& step);
TEngineStatus IntegrateRKGill(int slot, const TRangeStep& step);
// The bore elevation that zeroes the slot at its zero range, MOA, flown at ten steps to
// the zero range; the status of the last run (0 without a zero range, the angle then 0).
TEngineResult<double> FindZeroAngle(int slot);
// The derivatives k of the point-mass state y with its density factor rho, in a headwind (f/s).
void RKGillDerivatives(TRKState& state, double headwind);
double AeroJumpCorrection(int slot, int step, double stepFt, double drop);
