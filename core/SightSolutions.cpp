// The line-of-sight arithmetic over a slot's drop row: path, sight adjustment and the ranges
// where the path crosses the line of sight.
#include "SightSolutions.h"

#include "Atmosphere.h"
#include "DriftAndStability.h"
#include "EngineUnits.h"
#include "IntConversion.h"
#include "Trajectory.h"
#include "TrialSlot.h"
#include "WorkingDragTable.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MaxSightAdj = 1800.0;
constexpr int PointBlankSteps = 100;
constexpr int LongestSearchedScale = 8;

// Where the trajectory between steps j and j + 1 of the slot's drop row meets a line of
// sight that starts `lineHeight` inches above the bore and falls `sightAdj` MOA below
// it, in feet. A step past the computed rows is not read: a crossing there lies on step j.
double CrossingFeet(int slot, const TRangeStep& step, int j, double lineHeight, double sightAdj) {
    const double x1 = j * step.StepFt;
    if (j + 1 > step.StepCount) return x1;
    const double y1 = -HeightToInches(SharedState.ResultDrop[slot][j]);
    const double y2 = -HeightToInches(SharedState.ResultDrop[slot][j + 1]);
    const double s1 = lineHeight - sightAdj * InchPerFtPerMOA * x1;
    const double s2 = lineHeight - sightAdj * InchPerFtPerMOA * (j + 1) * step.StepFt;
    const double my = (y1 - y2) / (12.0 * step.StepFt);
    const double ms = (s1 - s2) / (12.0 * step.StepFt);
    const double d = my != ms ? (y1 - s1) / (my - ms) : 0.0;
    return x1 + d / 12.0;
}

// The bore elevation that puts the path on the zero offset at zeroFt, from the drop there.
double SightAdjFromDrop(int slot, double dropAtZero, double zeroFt) {
    return (dropAtZero + TraceNumberState.TraceSightHeight[slot] + TraceNumberState.TraceZeroOffset[slot]) /
           (HeightPerFtPerMOA() * zeroFt);
}

// The zero range lies beyond the computed rows: solve it with a 100-step run to the zero
// range in slot 0, refined by the point-mass method; 0 with the status of a run that failed.
TEngineResult<double> SightAdjBeyondRows(int slot, double zeroFt) {
    CopyTrialInputs(slot);
    const TRangeStep toZero{zeroFt / 100.0, 100};
    TEngineStatus status = IntegrateFast(0, toZero);
    if (status.Failed()) return {0.0, status};
    double a = SightAdjFromDrop(0, SharedState.ResultDrop[0][100], zeroFt);
    if (a > MaxSightAdj) return {a, {ecSightAdjTooLarge}};
    double previous;
    int runs = 0;
    do {
        Integrator.RKSightAngle = a;
        status = IntegrateRKGill(0, toZero);
        ++runs;
        if (status.Failed()) return {0.0, status};
        previous = a;
        a = SightAdjFromDrop(0, SharedState.ResultDrop[0][100], zeroFt);
    } while (std::fabs(a - previous) > 1.0 && runs < 9);
    return {a, {}};
}

// First step k >= 1 whose path is at or above the line (F), and the last step before it
// falls below again (L); 0 when not found.
void ScanAboveLine(const TTraceResultRow& path, const TRangeStep& step, int& first, int& last) {
    first = last = 0;
    for (int k = 1; k <= step.StepCount; ++k) {
        if (first == 0) {
            if (path[k] >= 0.0) first = k;
        } else if (path[k] == 0.0) {
            last = k;
            return;
        } else if (path[k] < 0.0) {
            last = k - 1;
            return;
        }
    }
}

double ScaleFeet(int scale) {
    return SharedState.RangeInMeters ? std::trunc(SharedState.RangeScaleMax[scale] * FeetPerMeter)
                                     : SharedState.RangeScaleMax[scale] * 3.0;
}

// Moves between neighbouring scales, from `scale` on, until one holds the point-blank
// range. A scale is never searched twice in a row of alternations: coming back to a scale
// that held no range ends on the shorter scale's result, going back up to one that held a
// range below its lower end takes that scale's result. Returns the scale it ended on, with
// the status of a run that failed or 305 when it ran out of scales.
template <typename Integrate>
TEngineResult<int> SearchScales(int slot, int scale, TPointBlank& found, Integrate integrate) {
    unsigned visited = 0;
    bool finalPass = false;
    for (;;) {
        if (scale < 1 || scale > LongestSearchedScale) return {scale, {ecMPBRScaleExhausted}};
        const double lower = ScaleFeet(scale - 1);
        const TRangeStep step{ScaleFeet(scale) / 100.0, PointBlankSteps + 1};
        if (const TEngineStatus status = integrate(slot, step); status.Failed()) return {scale, status};
        MaxPointBlankScan(slot, step, found);
        visited |= 1u << scale;
        if (finalPass || !(lower > found.MPBRRange)) return {scale, {}};
        const int next = found.MPBRRange < 0.0 ? scale + 1 : scale - 1;
        if (next >= 1 && next <= LongestSearchedScale && (visited & (1u << next)) != 0) {
            if (next < scale) return {scale, {}};
            finalPass = true;
        }
        scale = next;
    }
}

} // namespace

void CalcPathFromSightAdj(int t, const TRangeStep& step) {
    const double u = TraceNumberState.TraceSightAdj[t] * HeightPerFtPerMOA() * step.StepFt;
    const auto& drop = SharedState.ResultDrop[t];
    auto& path = SharedState.ResultPath.Overwrite(t, step.StepCount + 1);
    for (int k = 0; k <= step.StepCount; ++k) {
        const double p = k * u - TraceNumberState.TraceSightHeight[t] - drop[k];
        path[k] = std::fabs(p) < 0.0001 ? 0.0 : p;
    }
}

TEngineStatus FindSightAdj(int t, const TRangeStep& step) {
    const double zeroFt = RangeUnitsToFeet(TraceNumberState.TraceZeroRange[t]);
    const double c = HeightPerFtPerMOA();
    const double sightHeight = TraceNumberState.TraceSightHeight[t];
    const double zeroOffset = TraceNumberState.TraceZeroOffset[t];
    if (!(zeroFt > 0.0)) return {ecSightAdjTooLarge}; // no zero range: no sight adjustment zeroes there
    const bool onRows = (step.StepCount - 1) * step.StepFt >= zeroFt;
    int b = 0;
    double a;
    TEngineStatus status;
    if (onRows) {
        const auto& drop = SharedState.ResultDrop[t];
        b = TruncToInt(zeroFt / step.StepFt);
        const double r = zeroFt - b * step.StepFt;
        const double dropAtZero = drop[b] + r * (drop[b + 1] - drop[b]) / step.StepFt;
        a = SightAdjFromDrop(t, dropAtZero, zeroFt);
        // Never leave the path below the zero offset at a zero range on a step through rounding.
        if (r < 0.0001 && b > 0 && SharedState.ResultVelocity[t][b] > 0.0)
            while (b * c * step.StepFt * a - sightHeight - drop[b] < zeroOffset)
                a += 0.00005;
    } else {
        const TEngineResult<double> beyond = SightAdjBeyondRows(t, zeroFt);
        a = beyond.Value;
        status = beyond.Status;
    }
    TraceNumberState.TraceSightAdj[t] = a;
    if (a > MaxSightAdj) return {ecSightAdjTooLarge};
    // The rows as the solve left them: beyond the rows it runs in slot 0, which may be this one.
    const auto& vel = SharedState.ResultVelocity[t];
    const auto& drop = SharedState.ResultDrop[t];
    auto& path = SharedState.ResultPath.Overwrite(t, step.StepCount + 1);
    for (int k = 0; k <= step.StepCount; ++k)
        path[k] = vel[k] > 0.0
                      ? k * c * step.StepFt * a - sightHeight - drop[k]
                      : 0.0;
    if (onRows)
        for (int k = b; k <= std::min(b + 1, step.StepCount); ++k)
            if (std::fabs(path[k] - zeroOffset) < 0.0001) path[k] = zeroOffset;
    return status;
}

TZeroCrossings FindZeroedRange(int t, const TRangeStep& rows) {
    const double lineDisplay = TraceNumberState.TraceSightHeight[t] + TraceNumberState.TraceZeroOffset[t];
    const double line = HeightToInches(lineDisplay);
    const double a = TraceNumberState.TraceSightAdj[t];
    double farZero = 0.0;
    TZeroCrossings found;
    {
        // Slot 0 holds the trace's drop row with the zero-offset line as its line of sight.
        CopyTrialInputs(t);
        TraceNumberState.TraceSightHeight[0] = lineDisplay;
        if (t != 0)
            std::copy_n(SharedState.ResultDrop[t].begin(), rows.StepCount + 1,
                        SharedState.ResultDrop.Overwrite(0, rows.StepCount + 1).begin());
        CalcPathFromSightAdj(0, rows);
        const auto& path = SharedState.ResultPath[0];
        const double c = HeightPerFtPerMOA();
        // The steps slot 0's rows are at: the trace's, or the refined run's.
        TRangeStep step = rows;
        auto crossing = [&](int j) { return FeetToRangeUnits(CrossingFeet(0, step, j, line, a)); };
        if (line > 0.0 && a > 0.0) {
            int first, last;
            ScanAboveLine(path, step, first, last);
            if (first > 0 && last == first) {
                // Above the line at one step only: both crossings lie within about two steps.
                // A refined run that fails leaves its -1 rows, which cross nowhere.
                step = {std::max(last * rows.StepFt / 95.0, 1.0), 100};
                Integrator.RKSightAngle = a;
                static_cast<void>(IntegrateRKGill(0, step));
                CalcPathFromSightAdj(0, step);
                ScanAboveLine(path, step, first, last);
            }
            auto pathAt = [&](int k) {
                return a * c * k * step.StepFt - lineDisplay - SharedState.ResultDrop[0][k];
            };
            for (int k = std::max(first - 1, 1); first > 0 && k <= step.StepCount; ++k)
                if (pathAt(k - 1) < 0.0 && pathAt(k) >= 0.0) {
                    found.CloseZeroRange = crossing(k - 1);
                    break;
                }
            if (last > 0) farZero = crossing(last);
        } else if (line < 0.0) {
            for (int k = 1; k <= step.StepCount; ++k)
                if (path[k] <= 0.0) {
                    found.CloseZeroRange = crossing(k - 1);
                    break;
                }
        }
    }
    EngineState.TraceCloseZero[t] = found.CloseZeroRange;
    found.FarZeroRange = farZero > 0.0 ? farZero : (found.CloseZeroRange > 0.0 ? found.CloseZeroRange : 0.0);
    return found;
}

TEngineResult<TPointBlank> FindMaxPointBlank(int slot) {
    // A failed search leaves the angle its own final trajectory is flown at.
    TPointBlank found;
    found.MPBRSightAdj = 0.0;
    EngineState.Atmosphere = CalcAtmosphere(slot);
    CalcWindComponents(slot);
    if (const TEngineStatus table = LoadDragTable(slot); table.Failed()) return {found, table};
    BuildMultiBCSegments(slot);
    const TEngineResult<int> fast = SearchScales(slot, SharedState.RangeScale, found, IntegrateFast);
    TEngineStatus status = fast.Status;
    if (status.Ok()) {
        Integrator.RKSightAngle = found.MPBRSightAdj;
        status = SearchScales(slot, fast.Value, found, IntegrateRKGill).Status;
    }
    if (status.Failed()) {
        found.MPBRRange = -1.0; // a range left from an earlier pass is no result
        return {found, status};
    }
    found.MPBRZeroRange = FeetToRangeUnits(found.MPBRZeroRange);
    found.MPBRRange = FeetToRangeUnits(found.MPBRRange);
    return {found, {}};
}

void MaxPointBlankScan(int t, const TRangeStep& step, TPointBlank& found) {
    const double h = HeightToInches(TraceNumberState.TraceSightHeight[t]);
    const double d = HeightToInches(TraceNumberState.TraceVitalZone[t]) / 2.0;
    const double c = InchPerFtPerMOA;
    const int lastStep = std::min(PointBlankSteps, step.StepCount);
    auto dropAt = [&](int k) { return HeightToInches(SharedState.ResultDrop[t][k]); };
    found.MPBRRange = -1.0;
    found.MPBRSightAdj = -99999.0;

    // Peak: the smallest elevation that puts the path at +d at some step.
    int peak = -1;
    double least = 99999.0;
    for (int j = 1; j <= lastStep; ++j) {
        const double elevation = (dropAt(j) + h + d) / (j * c * step.StepFt);
        if (elevation > least) {
            found.MPBRSightAdj = least;
            peak = j - 1;
            break;
        }
        least = elevation;
    }
    if (peak < 0) return;

    const double a = found.MPBRSightAdj;
    auto path = [&](int k) { return a * c * k * step.StepFt - h - dropAt(k); };
    int j = peak;
    while (j + 1 <= lastStep && !(path(j) >= 0.0 && path(j + 1) < 0.0)) ++j;
    if (j + 1 > lastStep) return;
    found.MPBRZeroRange = CrossingFeet(t, step, j, h, a);
    for (int k = j + 1; k <= lastStep; ++k)
        if (path(k) < -d) {
            found.MPBRRange = CrossingFeet(t, step, k - 1, h - d, a);
            return;
        }
}
