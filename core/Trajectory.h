#pragma once
// Trajectory integration of the current slot: velocity, time of flight and drop at every
// range step 0..RangeStepCount. Every trajectory is integrated by the Runge-Kutta-Gill
// point-mass method; a fast range-stepped method seeds the zeroing and serves the
// solvers' trial runs. Both report a failure through ErrorCode (301, or 310 when the
// point-mass method used up its time budget).
#include "WorkingDragTable.h"

#include <array>

// Scaled drag value and its slope per f/s for every velocity step of the working drag
// table (same indexing). Only SegmentLowIndex..SegmentHighIndex are built; a lookup
// outside them uses the nearest built segment.
extern std::array<float, DragValuesSize> DragSegValue, DragSegSlope;
extern int SegmentLowIndex, SegmentHighIndex;
// The coefficient the segments were built for, or the smallest of the bands in use; it
// sets the fast method's sub-step count.
extern double SegmentMinBC;
// False when a coefficient the segments use is not above 0: no trajectory can be flown
// with them and the integrators fail at the first step.
extern bool SegmentsUsable;

// Bore elevation above the line of sight used by the point-mass method, MOA.
extern double RKSightAngle;

// The point-mass state: velocity (f/s), path angle (radians), horizontal distance and
// height (ft), the air-density factor at the current height; the derivatives and Gill's
// round-off accumulators, both in the component order v, angle, x, y.
struct TRKState {
    std::array<double, 4> y{};
    std::array<double, 4> k{};
    std::array<double, 4> q{};
    double rho = 1.0;
};
extern TRKState RKState;

void SolveTrajectory();
// The whole trajectory of the current slot with the bore `sightAngle` MOA above the line
// of sight, whatever the slot's Find mode.
void SolveTrajectoryAt(double sightAngle);
void BuildMultiBCSegments();
void BuildDragSegments(int topVelocity, double coefficient);
void IntegrateFast();
void IntegrateRKGill();
double FindZeroAngle();
void RKGillDerivatives();
double AeroJumpCorrection(int step, double stepFt, double drop);
