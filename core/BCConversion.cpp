// Carries a coefficient to another drag table and finds a velocity's band, on scratch slot 0
// so that no trace's rows change while it solves.
#include "BCConversion.h"

#include "Atmosphere.h"
#include "EngineUnits.h"
#include "GenRtn.h"
#include "TraceComputation.h"
#include "Trajectory.h"
#include "WorkingDragTable.h"

#include <cmath>

namespace {

constexpr int TOFSteps = 20;

std::string FormatBC(double bc) {
    return FormatFixed(bc, SharedState.TraceFieldWidth[3], SharedState.TraceFieldDecimals[3]);
}

// Loads a table into the working table through slot 0, whatever table was loaded before.
TEngineStatus LoadTableForConversion(const std::string& name) {
    SharedState.TraceInputs[0][tf::DragTableName] = LeftText(name, 20);
    WorkingDragTable.LoadedDragTableName = "...";
    return LoadDragTable(0);
}

// The velocity range the working table holds values for, f/s.
bool InWorkingTable(double velocityFps) {
    return velocityFps >= WorkingDragTable.DragMinVel && velocityFps <= WorkingDragTable.DragMaxVel;
}

// The working table's value at a velocity within its range, linearly interpolated.
double DragAt(double velocityFps) {
    const int step = WorkingDragTable.DragVelStep;
    const int i = static_cast<int>(velocityFps / step) - WorkingDragTable.DragFirstIndex;
    const double lo = WorkingDragTable.DragValues[static_cast<std::size_t>(i)];
    const double hi = WorkingDragTable.DragValues[static_cast<std::size_t>(i + 1)];
    return lo + (velocityFps - (WorkingDragTable.DragFirstIndex + i) * static_cast<double>(step)) *
                    (hi - lo) / step;
}

std::string OutOfTableText(const std::string& table, const std::string& velocityText) {
    return "Error loading drag table " + table + std::string(CrLf) + velocityText + " " +
           SharedState.LblVelocity.str() + " may be out of range" + std::string(CrLf) + "for this table";
}

bool UsableBC(double bc) {
    return bc > 0.0009 && bc < 9.9994;
}

std::string EqualDrag(const std::string& oldTable, const std::string& newTable,
                      const std::string& velocityText, bool multiBand, int trace, double v, double b) {
    if (LoadTableForConversion(oldTable).Failed()) return "Error loading drag table " + oldTable;
    // Outside the filled part of a table there is no drag value to compare.
    if (!InWorkingTable(v)) return OutOfTableText(oldTable, velocityText);
    if (multiBand) {
        const double band = BCForVelocity(trace, v);
        if (band > 0) b = band;
    }
    const double dragOld = DragAt(v);
    const double retardation = v * dragOld / b;
    if (LoadTableForConversion(newTable).Failed() || WorkingDragTable.DragMaxVel < v || !InWorkingTable(v))
        return OutOfTableText(newTable, velocityText);
    const double bc = retardation > 0.0 ? v * DragAt(v) / retardation : 0.0;
    if (!UsableBC(bc)) return "The calculated B.C. value is out or range";
    return FormatBC(bc);
}

double TimeAtRange() {
    return SharedState.ResultTOF[0][TOFSteps];
}

// A run that fails leaves -1 as its time of flight, which the callers read.
void FlySlot0(const TRangeStep& step) {
    BuildMultiBCSegments(0);
    static_cast<void>(IntegrateRKGill(0, step));
}

// The one coefficient with which the new table flies the range of `step` in `target` seconds.
std::string BisectBC(double target, const TRangeStep& step) {
    auto& bands = EngineState.MultiBCTable[0];
    WorkingDragTable.DragMinVel += 50;
    bands[4] = 0.0f;
    double best = 999999.9, bestBC = bands[9], high = 9.999, low = 0.0, previous = -1.0;
    int passes = 0;
    SharedState.ResultTOF.Edit(0)[TOFSteps] = 0.0;
    while (std::fabs(TimeAtRange() - target) > 0.00001) {
        const double d = std::fabs(TimeAtRange() - target);
        if (d < best) best = d, bestBC = bands[9];
        if (++passes > 30) break;
        const double bc = (high + low) / 2.0;
        bands[9] = static_cast<float>(bc);
        if (std::fabs(bc - previous) < 0.0004) break;
        previous = bc;
        FlySlot0(step);
        const double t = TimeAtRange();
        if (t > 0.0 && t < target)
            high = bc;
        else if (t > target || !(t > 0.0))
            low = bc;
    }
    if (passes > 30) return FormatBC(bestBC);
    if (TimeAtRange() > 0.0) return FormatBC(bands[9]);
    return "Range is too long for this load." + std::string(CrLf) + "reset and use a shorter range.";
}

std::string EqualTOF(const std::string& oldTable, const std::string& newTable,
                     const std::string& velocityText, bool multiBand, int trace, double range,
                     double vDisplay, double vFps, double b) {
    if (const TEngineStatus old = LoadTableForConversion(oldTable); old.Failed())
        return "Error Code " + std::to_string(old.Code) + " loading drag table " + oldTable;
    WorkingDragTable.DragMinVel += 50;
    const TTraceInputRec& rec = SharedState.TraceInputs[trace];
    TraceNumberState.TraceAltitude[0] = TextToFloat(rec[tf::Altitude], 0);
    TraceNumberState.TraceTemperature[0] = TextToFloat(rec[tf::Temperature], 0);
    TraceNumberState.TracePressure[0] = TextToFloat(rec[tf::Pressure], 0);
    TraceNumberState.TraceHumidity[0] = TextToFloat(rec[tf::Humidity], 0);
    EngineState.TraceHeadwind[0] = 0.0;
    TraceNumberState.TraceSlope[0] = 0.0;
    EngineState.Atmosphere = CalcAtmosphere(0);
    const TRangeStep overRange{RangeUnitsToFeet(range) / TOFSteps, TOFSteps};
    TraceNumberState.TraceMuzzleVel[0] = vDisplay;
    if (multiBand) {
        LoadBandCoefficients(0, rec);
    } else {
        EngineState.MultiBCTable[0][4] = 0.0f;
        EngineState.MultiBCTable[0][9] = static_cast<float>(b);
    }
    FlySlot0(overRange);
    const double target = TimeAtRange();
    if (!(target > 0.0))
        return "Range is too long for this load." + std::string(CrLf) + "Reset and use a shorter range.";
    if (LoadTableForConversion(newTable).Failed() || WorkingDragTable.DragMaxVel < vFps)
        return OutOfTableText(newTable, velocityText);
    return BisectBC(target, overRange);
}

} // namespace

void ConvertBCForDragTable(const std::string& oldTable, const std::string& newTable,
                           const std::string& velocityText, std::string& result, bool multiBand, int trace,
                           const std::string& rangeText, const std::string& bcText) {
    result.clear();
    const double range = TextToFloat(rangeText, 0);
    const double v = TextToFloat(velocityText, 0);
    const double vFps = VelocityUnitToFps(v);
    const double b = TextToFloat(bcText, 0);
    if (vFps < 50.0 || b < 0.001) {
        result = "Either the velocity or BC values are out or range";
        return;
    }
    if (range < 10.0) {
        result = EqualDrag(oldTable, newTable, velocityText, multiBand, trace, vFps, b);
    } else {
        result = EqualTOF(oldTable, newTable, velocityText, multiBand, trace, range, v, vFps, b);
    }
    WorkingDragTable.LoadedDragTableName = "...";
}

double BCForVelocity(int trace, double velocityFps) {
    const TTraceInputRec& rec = SharedState.TraceInputs[trace];
    auto edge = [&](int field) { return VelocityUnitToFps(TextToFloat(rec[field], 0)); };
    int field = tf::BandBC5;
    if (velocityFps > edge(tf::BandVel1))
        field = tf::BC;
    else if (velocityFps > edge(tf::BandVel2))
        field = tf::BandBC2;
    else if (velocityFps > edge(tf::BandVel3))
        field = tf::BandBC3;
    else if (velocityFps > edge(tf::BandVel4))
        field = tf::BandBC4;
    const double bc = TextToFloat(rec[field], 0);
    return UsableBC(bc) ? bc : -0.001;
}
