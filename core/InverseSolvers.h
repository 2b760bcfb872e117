#pragma once
// The inverse solvers find an input from a measurement by running the integrators
// repeatedly in scratch slot 0: the ballistic coefficient from two velocities or from a
// velocity and a time of flight, the muzzle velocity from a downrange velocity, and the
// muzzle velocity that zeroes a trace with its sight adjustment (Find mode Muzzle Velocity).
#include <array>
#include <cstdint>
#include <string>

// Result coefficient; first (higher) velocity; distance between the two measurements in
// range units; second velocity. Velocities in the trace's velocity unit.
extern std::array<double, 4> BCSolveArgs;
// Measured velocity (f/s or m/s) and its distance from the muzzle (feet or meters).
extern std::array<double, 2> MVSolveArgs;
extern double SolvedMV;
extern double FoundMuzzleVel; // -1 when none was found
// Set to 1 by the calculators' Cancel buttons; the calculator solvers stop when they see it.
extern std::uint8_t SolverCancel;

// What CalcBCFromVelocities and CalcMVFromVelocity leave when the user cancelled: below
// every failure code, so that no caller takes it for a solution.
inline constexpr double SolveCancelledResult = -9.0;

// Result codes of CalcBCFromVelocities (BCSolveArgs[0]) and CalcMVFromVelocity (SolvedMV).
inline constexpr double BCSolveNoDragTable = -1.0, BCSolveAirSpeedOutOfTable = -2.0,
                        BCSolveVelocitiesTooClose = -3.0, BCSolveOutOfRange = -4.0;
inline constexpr double MVSolveNoDragTable = -1.0, MVSolveAboveTable = -2.0, MVSolveNoConvergence = -3.0;

void CalcBCFromVelocities();
// The coefficient that flies `distanceFt` in `timeOfFlight` seconds from `velocity`, with
// the atmosphere, wind, slope and drag table of trace `sourceTrace`; 0 on failure with the
// reason in `message` (empty on success). Leaves CurrentTrace at 0.
double CalcBCFromTOF(int sourceTrace, std::string& message, double timeOfFlight, double distanceFt, double velocity);
void TOFTooShortText(std::string& text, double coefficient, double velocityFps);
void TOFTooLongText(std::string& text, double coefficient, double velocityFps);
void CalcMVFromVelocity();
void FindMuzzleVelocity();
