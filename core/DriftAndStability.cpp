// Wind, spin drift, Coriolis and stability: what the engine adds to a trajectory once its
// velocity, time and drop rows are known.
#include "DriftAndStability.h"

#include "EngineUnits.h"
#include "GenRtn.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double EarthRotation = 7.292e-5; // rad/s
constexpr double StableFactor = 1.35;
// The standard atmosphere's density relative to the one Miller's rule was written for.
constexpr double MillerDensity = 1.018346;

double SlotStability(int t) {
    return GyroStability(EngineState.SpinTwistValue[t], TraceNumberState.TraceBulletWgt[t],
                         EngineState.SpinLengthValue[t], EngineState.SpinDiameterValue[t],
                         EngineState.Atmosphere.AirDensityRatio, TraceNumberState.TraceMuzzleVel[t]);
}

// The clock text as hours: "h:mm", "h" or ":mm".
double ClockHours(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return TextToFloat(text, 0);
    return TextToFloat(text.substr(0, colon), 0) + TextToFloat(text.substr(colon + 1), 0) / 60.0;
}

} // namespace

void CalcWindComponents(int t) {
    const double c = ClockHours(EngineState.SnapWindClock[t].str());
    const double speed = SharedState.MetricUnits ? TraceNumberState.TraceWindSpeed[t] * MphPerMps
                                                 : TraceNumberState.TraceWindSpeed[t];
    double angle, along;
    if (c > 3.0 && c < 9.0) {
        angle = std::fabs(6.0 - c) * 30.0 / DegPerRad;
        along = speed * std::cos(angle);
    } else if (c <= 3.0 || c > 12.0) {
        angle = c * 30.0 / DegPerRad;
        along = -speed * std::cos(angle);
    } else {
        angle = (12.0 - c) * 30.0 / DegPerRad;
        along = -speed * std::cos(angle);
    }
    const double cross = speed * std::sin(angle);
    EngineState.TraceCrosswind[t] = SharedState.MetricUnits ? cross * MpsPerMph : cross;
    EngineState.AeroJumpCrosswind[t] = cross;
    if (EngineState.TraceCrosswind[t] < 1e-6) EngineState.TraceCrosswind[t] = 0.0;
    EngineState.TraceHeadwind[t] = along * 88.0 / 60.0;
    if (std::fabs(EngineState.TraceHeadwind[t]) < 1e-6) EngineState.TraceHeadwind[t] = 0.0;
    EngineState.WindFromLeft[t] = c > 6.0 && c < 12.0;
    CalcAeroJumpCoef(t);
}

void CalcAeroJumpCoef(int t) {
    EngineState.AeroJumpCoef[t] = 0.0;
    if (!EngineState.SnapSpinDriftOn[t]) return;
    const double sg = SlotStability(t);
    if (sg > 0.0)
        EngineState.AeroJumpCoef[t] =
            (0.01 * sg - 0.0024 * EngineState.SpinLengthValue[t] / EngineState.SpinDiameterValue[t] + 0.032) *
            EngineState.AeroJumpCrosswind[t];
}

double GyroStability(double twist, double bulletWeight, double bulletLength, double bulletDiameter,
                     double densityFactor, double velocity) {
    if (!(bulletDiameter > 0.0) || !(densityFactor > 0.0) || velocity < 0.0) return -1.0;
    double calibers, diameterIn, grains;
    if (SharedState.MetricUnits) {
        velocity *= FeetPerMeter;
        calibers = twist / (bulletDiameter / 10.0);
        diameterIn = bulletDiameter * InchPerMm;
        grains = bulletWeight * GrainPerGram;
    } else {
        calibers = twist / bulletDiameter;
        diameterIn = bulletDiameter;
        grains = bulletWeight;
    }
    const double l = bulletLength / bulletDiameter;
    const double denominator = calibers * calibers * diameterIn * diameterIn * diameterIn * l * (1.0 + l * l);
    if (!(denominator > 0.0)) return -1.0;
    const double sg = 30.0 * grains / denominator * std::cbrt(velocity / 2800.0) * MillerDensity / densityFactor;
    return std::isfinite(sg) ? sg : -1.0;
}

double FindStableTwist(double densityFactor, double bulletWeight, double bulletDiameter, double bulletLength,
                       double velocity) {
    densityFactor = std::max(densityFactor, MillerDensity);
    auto stable = [&](double twist) {
        return GyroStability(twist, bulletWeight, bulletLength, bulletDiameter, densityFactor, velocity) >=
               StableFactor;
    };
    const int bound = SharedState.MetricUnits ? 252 : 100;
    const int countsPerUnit = SharedState.MetricUnits ? 1 : 2; // whole cm, or half inches
    int start;
    if (!stable(bound / 2)) start = stable(bound / 4) ? bound / 2 : bound / 4;
    else start = stable(3 * (bound / 4)) ? bound : 3 * (bound / 4);
    for (int count = start * countsPerUnit; count >= 2; --count) {
        const double twist = static_cast<double>(count) / countsPerUnit;
        if (stable(twist)) return twist;
    }
    return -1.0;
}

void CalcCoriolisFactor(int t) {
    EngineState.CoriolisDropFactor = 1.0 - MuzzleVelocityFps(t) * 2.0 * EarthRotation / StdGravity *
                                               std::cos(EngineState.LatitudeValue[t] / DegPerRad) *
                                               std::sin(EngineState.ShootAzimuthValue[t] / DegPerRad);
}

void CalcDrift(int t, const TRangeStep& rows) {
    const bool metric = SharedState.MetricUnits;
    const auto& tof = SharedState.ResultTOF[t];
    auto& drift = SharedState.ResultDrift.Overwrite(t, rows.StepCount + 1);
    const double step = metric ? rows.StepFt * MeterPerFoot : rows.StepFt;
    const double v0 = SharedState.ResultVelocity[t][0];
    const double windRate =
        metric ? EngineState.TraceCrosswind[t] * 100.0 : EngineState.TraceCrosswind[t] * 17.6;
    const double side = EngineState.WindFromLeft[t] ? 1.0 : -1.0;
    const double sg = EngineState.SnapSpinDriftOn[t] ? SlotStability(t) : -1.0;
    const double spinSide = EngineState.SnapTwistRight[t] ? 1.0 : -1.0;
    const double sinLatitude = std::sin(EngineState.LatitudeValue[t] / DegPerRad);
    for (int k = 0; k <= rows.StepCount; ++k) {
        // Wind drift by the lag rule: the time lost to drag times the cross wind.
        double d = v0 > 0.0 ? side * (tof[k] - k * step / v0) * windRate : 0.0;
        if (sg > 0.0 && tof[k] > 0.0) {
            const double spin = 1.25 * (sg + 1.2) * std::pow(tof[k], 1.83);
            d += spinSide * (metric ? spin * CmPerInch : spin);
        }
        if (EngineState.SnapCoriolisOn[t]) {
            const double range = k * rows.StepFt;
            if (range > 1.0 && tof[k] > 0.0002) {
                const double feet = range * range * EarthRotation * sinLatitude / (range / tof[k]);
                d += metric ? feet * 30.48 : feet * 12.0;
            }
        }
        drift[k] = d;
    }
}
