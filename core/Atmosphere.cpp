// The atmosphere of a trace, the reported pressure and the relative humidity from wet-
// and dry-bulb readings.
#include "Atmosphere.h"

#include "Constants.h"
#include "IntConversion.h"
#include "SharedState.h"
#include "TextFiles.h"
#include "TraceNumbers.h"

#include <algorithm>
#include <cmath>
#include <fstream>

double AirDensityRatio = 1.0;
double StationPressure = 29.53;
double StdPressureAtAltitude = 29.53;
double SoundSpeedRatio = 1.0;
std::array<float, 85> VaporPressureTable{};

namespace {

constexpr double RankineOffset = 459.688;

// Saturation vapour pressure in inHg at x degrees F, 0 <= x <= 168.
double VaporPressure(double x) {
    const int k = std::clamp(TruncToInt(x / 2), 0, 84);
    const double e0 = VaporPressureTable[static_cast<std::size_t>(k)];
    const double e1 = VaporPressureTable[static_cast<std::size_t>(k < 84 ? k + 1 : k)];
    return e0 + (x - 2 * k) * (e1 - e0) / 2;
}

constexpr int WDRecordSize = 42;
constexpr int WDRecordCount = 51;

} // namespace

void BuildVaporPressureTable() {
    VaporPressureTable = {0.04f, 0.04f, 0.05f, 0.05f, 0.06f, 0.06f, 0.07f, 0.08f, 0.08f, 0.09f, 0.1f,  0.11f,
                          0.12f, 0.14f, 0.15f, 0.16f, 0.18f, 0.2f,  0.21f, 0.23f, 0.25f, 0.27f, 0.29f, 0.31f,
                          0.34f, 0.36f, 0.39f, 0.42f, 0.45f, 0.49f, 0.52f, 0.56f, 0.6f,  0.64f, 0.69f, 0.74f,
                          0.79f, 0.85f, 0.9f,  0.97f, 1.03f, 1.1f,  1.18f, 1.25f, 1.34f, 1.42f, 1.51f, 1.61f,
                          1.71f, 1.82f, 1.93f, 2.05f, 2.18f, 2.31f, 2.45f, 2.6f,  2.75f, 2.91f, 3.08f, 3.26f,
                          3.45f, 3.64f, 3.85f, 4.06f, 4.29f, 4.53f, 4.77f, 5.03f, 5.3f,  5.59f, 5.88f, 6.19f,
                          6.51f, 6.85f, 7.2f,  7.57f, 7.95f, 8.35f, 8.77f, 9.2f,  9.65f, 10.12f, 10.61f, 11.12f,
                          11.12f};
    SharedState.VaporTableBuilt = true;
}

void CalcAtmosphere() {
    if (!SharedState.VaporTableBuilt) BuildVaporPressureTable();
    const auto t = static_cast<std::size_t>(SharedState.CurrentTrace);
    const double h = SharedState.MetricUnits ? TraceNumberState.TraceAltitude[t] * FeetPerMeterDbl
                                             : TraceNumberState.TraceAltitude[t];
    const double p = SharedState.MetricUnits ? TraceNumberState.TracePressure[t] * 0.039370079
                                             : TraceNumberState.TracePressure[t];
    const double temp = SharedState.MetricUnits ? TraceNumberState.TraceTemperature[t] * 9 / 5 + 32
                                                : TraceNumberState.TraceTemperature[t];
    const double rh = TraceNumberState.TraceHumidity[t];
    const double stdT = StdTemperature, stdP = StdPressure;

    const double tAlt = stdT - 0.003573 * h;
    const double rho = StdDensityRatio - 2.926207e-5 * h + 3.267963e-10 * h * h - 1.584073e-15 * h * h * h;
    StdPressureAtAltitude = stdP * rho * (tAlt + RankineOffset) / (stdT + RankineOffset);
    // The entered pressure is the reported (sea-level corrected) one.
    StationPressure = StdPressureAtAltitude - (StdPressureAtAltitude / stdP) * (stdP - p);
    AirDensityRatio = (StationPressure / stdP) * (stdT + RankineOffset) / (temp + RankineOffset);

    double w = 1;
    if (temp >= 0 && temp <= 166) {
        const double w0 = (stdP - 0.003783 * StdHumidity * VaporPressure(stdT)) / stdP;
        const double dry = StationPressure - 0.003783 * rh * VaporPressure(temp);
        // Air so thin that the vapour term reaches its pressure gets no humidity correction.
        if (dry > 0) {
            w = StationPressure / dry * w0;
            AirDensityRatio /= w;
        }
    }
    const double c = StdSoundSpeed * std::sqrt((temp + RankineOffset) / (stdT + RankineOffset)) * std::sqrt(w);
    SoundSpeedRatio = StdSoundSpeed / c;
    if (SharedState.MetricUnits) {
        StdPressureAtAltitude *= 25.4;
        StationPressure *= 25.4;
    }
}

void CalcReportedPressure() {
    const double measured = StationPressure;
    CalcAtmosphere();
    StationPressure = measured;
    const double unit = SharedState.MetricUnits ? 25.4 : 1.0;
    const double station = StationPressure / unit, standard = StdPressureAtAltitude / unit;
    TraceNumberState.TracePressure[static_cast<std::size_t>(SharedState.CurrentTrace)] =
        (StdPressure + (station - standard) * StdPressure / standard) * unit;
}

float CalcRelHumidity(float wetBulb, float dryBulb) {
    SharedState.ErrorCode = 0;
    if (dryBulb < wetBulb || dryBulb - wetBulb < 1) return 100;
    double dry = dryBulb, wet = wetBulb;
    if (!SharedState.MetricUnits) {
        dry = (dry - 32) * 5 / 9;
        wet = (wet - 32) * 5 / 9;
    }
    if (!(dry >= -10 && dry <= 40)) {
        SharedState.ErrorCode = 1;
        return 0;
    }
    int n = TruncToInt(dry + 11);
    n = n < 1 ? 1 : n > WDRecordCount ? WDRecordCount : n;
    const std::string path = SharedState.ProgramFolder + std::string(WDTableFileName);
    if (!PathExists(path)) {
        SharedState.ErrorCode = 2;
        return 0;
    }
    unsigned char a[WDRecordSize] = {}, b[WDRecordSize] = {};
    {
        std::ifstream in(path, std::ios::binary);
        auto readRecord = [&](int r, unsigned char* out) {
            in.seekg(static_cast<std::streamoff>(r) * WDRecordSize);
            in.read(reinterpret_cast<char*>(out), WDRecordSize);
            return in.good() && in.gcount() == WDRecordSize;
        };
        if (!in || !readRecord(n - 1, a) || !readRecord(n < WDRecordCount ? n : n - 1, b)) {
            SharedState.ErrorCode = 3;
            return 0;
        }
    }
    const double d = dry - wet;
    const int k = TruncToInt(d / 0.5);
    const double f = dry - n + 11;
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (k >= 1 && k <= 40) {
        a0 = a[k - 1], a1 = a[k], b0 = b[k - 1], b1 = b[k];
    } else if (k == 0) {
        a0 = 100, a1 = a[0], b0 = 100, b1 = b[0];
    }
    const double r0 = a0 + f * (b0 - a0);
    const double r1 = a1 + f * (b1 - a1);
    return static_cast<float>(r0 - (r0 - r1) / 0.5 * (d - 0.5 * k));
}
