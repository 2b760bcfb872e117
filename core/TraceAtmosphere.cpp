// Air density, speed of sound and wind component from a trace's text fields.
#include "TraceAtmosphere.h"

#include "Atmosphere.h"
#include "Constants.h"
#include "GenRtn.h"
#include "IntConversion.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float RankineOffset = 459.688f;

float Field(const TTraceInputRec& inputs, int field) {
    return TextToFloat(inputs[field].str(), 0);
}

// Saturation vapour pressure at t degrees F (0..166), interpolated in the 2-degree table.
float VaporPressure(float t) {
    const int k = std::clamp(TruncToInt(t / 2), 0, static_cast<int>(VaporPressureTable.size()) - 2);
    const float lo = VaporPressureTable[static_cast<std::size_t>(k)];
    const float hi = VaporPressureTable[static_cast<std::size_t>(k + 1)];
    return lo + (t - 2.0f * k) * (hi - lo) / 2.0f;
}

} // namespace

double StdDensityAt(double a) {
    return 1 - 2.926207e-5 * a + 3.267963e-10 * a * a - 1.584073e-15 * a * a * a;
}

TFieldAtmosphere FieldAtmosphere(const TTraceInputRec& inputs, bool metric) {
    float a = Field(inputs, tf::Altitude), t = Field(inputs, tf::Temperature);
    float p = Field(inputs, tf::Pressure);
    const float h = Field(inputs, tf::Humidity);
    if (metric) {
        a *= FeetPerMeter;
        p *= InchPerMm;
        t = t * 9 / 5 + 32;
    }
    const float ts = StdTemperature - 0.003573f * a;
    const float d = 1 - 2.926207e-5f * a + 3.267963e-10f * a * a - 1.584073e-15f * a * a * a;
    const float ps = StdPressure * d / ((RankineOffset + StdTemperature) / (RankineOffset + ts));
    const float pc = ps - (ps / StdPressure) * (StdPressure - p);
    TFieldAtmosphere air;
    if (t >= 0 && t <= 166) {
        const float hs =
            1 / (StdPressure / (StdPressure - 0.003783f * StdHumidity * VaporPressure(StdTemperature)));
        const float dry = pc - 0.003783f * h * VaporPressure(t);
        // A humidity that leaves no dry air has no factor.
        if (dry > 0) air.HumidityFactor = pc / dry * hs;
    }
    const float ratio = (RankineOffset + t) / (RankineOffset + StdTemperature);
    // A temperature at or below absolute zero has no air to speak of: the standard
    // density and a speed of 0 stand in for a division by zero.
    if (ratio <= 0) {
        air.SoundSpeed = 0;
        return air;
    }
    air.DensityFactor = pc / StdPressure / ratio / air.HumidityFactor;
    air.SoundSpeed = std::sqrt(ratio) * std::sqrt(air.HumidityFactor) * StdSoundSpeed;
    return air;
}

float TraceHeadWind(const TTraceInputRec& inputs, bool metric) {
    const std::string clockText = LeftText(TrimBlanks(inputs[tf::WindClock].str()), 12);
    std::string hours = clockText, minutes;
    const std::size_t colon = clockText.find(':');
    if (colon != std::string::npos) {
        hours = clockText.substr(0, colon);
        minutes = clockText.substr(colon + 1);
    }
    const float clock = TextToFloat(hours, 0) + TextToFloat(minutes, 0) / 60.0f;
    float speed = Field(inputs, tf::WindSpeed);
    if (metric) speed *= MphPerMps;
    float w;
    if (clock > 3 && clock < 9)
        w = static_cast<float>(std::cos(std::fabs(6 - clock) * 30 / DegPerRad)) * speed;
    else if (clock >= 9 && clock <= 12)
        w = -static_cast<float>(std::cos((12 - clock) * 30 / DegPerRad)) * speed;
    else
        w = -static_cast<float>(std::cos(clock * 30 / DegPerRad)) * speed;
    float headWind = w * 88.0f / 60.0f;
    if (std::fabs(headWind) < 1e-6f) headWind = 0;
    return headWind;
}
