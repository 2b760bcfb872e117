// The Explore window's value rules: bar positions and the texts they write, wind
// components and clock texts, chart sampling and the target's angular scales.
#include "TravisorRules.h"

#include "core/FieldLimits.h"
#include "core/GenRtn.h"
#include "core/RangeSteps.h"
#include "core/SharedState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double DegPerRad = 57.2957795;
constexpr double MphPerMps = 2.2369363;

constexpr double MpsPerMph = 0.44704;

} // namespace

std::string MovedFieldText(double value, int field, bool metric) {
    const TFieldFormat f = TraceFieldFormatIn(field + 1, metric);
    if (f.Max > f.Min) value = std::clamp(value, static_cast<double>(f.Min), static_cast<double>(f.Max));
    return FormatFixed(value, f.Width, f.Decimals);
}

std::string MovedVelocityText(int velocity, double velMin, double velMax) {
    // A drag table not found gives no range: the bars' velocity stands.
    const double v = velMax > velMin ? std::clamp(static_cast<double>(velocity), velMin, velMax) : velocity;
    const TFieldFormat f = TraceFieldFormatIn(fn::MuzzleVel, false);
    return FormatFixed(v, f.Width, f.Decimals);
}

// ---- Velocity --------------------------------------------------------------------------------

TVelocityBars LoadVelocityBars(const std::string& text, double velMin, double velMax) {
    TVelocityBars bars;
    bars.Min100 = std::max(2, static_cast<int>(std::trunc(velMin / 100)) + 1);
    bars.Max100 = static_cast<int>(std::trunc(velMax / 100)) - bars.Min100 + 1;
    const int a = StrToIntDef(TrimBlanks(text), 0);
    if (bars.Max100 < bars.Min100) bars.Max100 = std::max(bars.Min100, 2 * (a / 100));
    const int h = std::clamp(a / 100, bars.Min100, bars.Max100);
    bars.Pos100 = bars.Max100 + bars.Min100 - h;
    bars.Pos1 = std::clamp(99 + 100 * h - a, 0, 99);
    return bars;
}

int VelocityOfBars(int min100, int max100, int pos100, int pos1) {
    return (max100 + min100 - pos100) * 100 + (99 - pos1);
}

// ---- Ballistic coefficient -----------------------------------------------------------------------

TBCBar LoadBCBar(const std::string& text) {
    TBCBar bar;
    bar.Start = TrimTextToFloat(text, 0.001);
    bar.Base = std::max(0.0, bar.Start - 0.5);
    if (bar.Base + 0.999 > 9.999) bar.Base = bar.Start - (0.999 - (9.999 - bar.Start));
    const int e = std::min(249, RoundEven((bar.Start - bar.Base) * 250));
    bar.Rest = bar.Start - (bar.Base + e * 0.004);
    bar.Position = 250 - e;
    return bar;
}

double BCOfPosition(const TBCBar& bar, int position) { return bar.Base + (250 - position) * 0.004 + bar.Rest; }

std::string BCText(double bc) { return MovedFieldText(bc, tf::BC, false); }

std::string ScaledBandText(int field, double band, double bc, double start) {
    // A start of 0 gives no ratio: the band keeps its value.
    return MovedFieldText(start > 0 ? band * (bc / start) : band, field, false);
}

// ---- Temperature and altitude ----------------------------------------------------------------------

int TemperatureMax(bool metric) { return metric ? 160 : 150; }

int TemperaturePosition(const std::string& text, bool metric) {
    const double t = TrimTextToFloat(text, metric ? 15 : 59);
    const int position = metric ? RoundEven(std::fabs(65 - t) * 2) : 150 - RoundEven(t);
    return std::clamp(position, 0, TemperatureMax(metric));
}

std::string TemperatureText(int position, bool metric) {
    return MovedFieldText(metric ? 65 - position / 2.0 : 150 - position, tf::Temperature, metric);
}

int AltitudePosition(const std::string& text, bool metric) {
    double a = TrimTextToFloat(text, 0);
    if (metric) a *= 3.28084;
    return std::clamp(250 - RoundEven(RoundEven(a) / 50.0), 0, 250);
}

std::string AltitudeText(int position, bool metric) {
    const int feet = (250 - position) * 50;
    return MovedFieldText(metric ? RoundEven(feet * 0.3048) : feet, tf::Altitude, metric);
}

int ZeroRangeValue(const std::string& text) { return StrToIntDef(TrimBlanks(text), 5); }

// ---- Wind ----------------------------------------------------------------------------------------

double ClockHours(const std::string& text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return TrimTextToFloat(text, 0);
    return TrimTextToFloat(text.substr(0, colon), 0) + TrimTextToFloat(text.substr(colon + 1), 0) / 60;
}

TWindParts WindComponents(double s, double h) {
    double g;
    TWindParts parts;
    if (h > 3 && h < 9) {
        g = std::fabs(6 - h) * 30;
        parts.HeadTail = s * std::cos(g / DegPerRad);
    } else if (h <= 3 || h > 12) {
        g = h * 30;
        parts.HeadTail = -s * std::cos(g / DegPerRad);
    } else {
        g = (12 - h) * 30;
        parts.HeadTail = -s * std::cos(g / DegPerRad);
    }
    parts.Cross = (h >= 12 || h <= 6 ? 1 : -1) * s * std::sin(g / DegPerRad);
    return parts;
}

double WindFactorFor(const TWindParts& parts) {
    const int o = std::max(RoundEven(std::fabs(parts.HeadTail)), RoundEven(std::fabs(parts.Cross)));
    return o > 40 ? 40.0 / o : 1.0;
}

std::array<int, 2> WindBarPositions(const TWindParts& parts, double factor) {
    return {std::clamp(RoundEven(parts.Cross * 2 * factor) + 80, 0, 160),
            std::clamp(RoundEven(parts.HeadTail * 2 * factor) + 80, 0, 160)};
}

TBarWind WindOfBars(int crossPos, int headTailPos, double factor) {
    TBarWind w;
    w.A = crossPos - 80;
    w.B = 80 - headTailPos;
    const double ha = std::abs(w.A) / 2.0, hb = std::abs(w.B) / 2.0;
    w.M = std::sqrt(ha * ha + hb * hb);
    w.Speed = factor > 0 ? w.M / factor : w.M;
    w.D = w.A == 0 ? 90 : (w.B == 0 ? 0 : std::atan(std::abs(w.B) / static_cast<double>(std::abs(w.A))) * 57.296);
    if (w.A >= 0) w.Angle = w.B >= 0 ? 90 - w.D : 90 + w.D;
    else w.Angle = w.B < 0 ? 270 - w.D : 270 + w.D;
    return w;
}

void HoldWindLimit(int& crossPos, int& headTailPos, bool lastCross, double factor) {
    auto toward80 = [](int& p) { p += p < 80 ? 1 : (p > 80 ? -1 : 0); };
    while (RoundEven(WindOfBars(crossPos, headTailPos, factor).Speed) > 63) {
        int& moved = lastCross ? crossPos : headTailPos;
        // Once the bar moved last is at the centre, the other one gives way.
        if (moved != 80) toward80(moved);
        else if (int& other = lastCross ? headTailPos : crossPos; other != 80) toward80(other);
        else break;
    }
}

std::string WindSpeedText(double speedMph, bool metric) {
    return MovedFieldText(metric ? speedMph * MpsPerMph : RoundEven(speedMph), tf::WindSpeed, metric);
}

double ClockAngle(const std::string& text) { return std::fmod(ClockHours(text) * 30, 360); }

std::string ClockText(double angle) {
    int a = RoundEven(angle);
    if (a <= 0) a = 360;
    int hour = a / 30;
    if (hour == 0) hour = 12;
    const int minutes = (a % 30) * 2;
    char text[16];
    std::snprintf(text, sizeof text, a % 30 > 4 ? "%02d:%d" : "%02d:0%d", hour, minutes);
    return text;
}

std::string CrossWindText(const std::string& speedText, const std::string& clockText) {
    const double h = ClockHours(clockText);
    const double speed = TrimTextToFloat(speedText, 0);
    double angle;
    if (h > 3 && h < 9) angle = std::fabs(6 - h) * 30;
    else if (h >= 9 && h <= 12) angle = (12 - h) * 30;
    else angle = h * 30;
    return FormatFixed(std::fabs(speed * std::sin(angle / DegPerRad)), 15, 1);
}

// ---- Charts and target ------------------------------------------------------------------------

TChartSampling ChartSampling(int rangeScale, int scaleMax) {
    TChartSampling s;
    s.Q = scaleMax / 50;
    s.R = std::max(1, EngineStepsIn(rangeScale, scaleMax, 50));
    s.Mmin = std::max(1, 10 / s.R);
    return s;
}

int TargetPathStep(int rangeScale, int scaleMax) { return ChartSampling(rangeScale, scaleMax).R; }

double StrikeRadiusScale(int p, double inv) {
    double r;
    if (p <= 50) r = p / 20.0;
    else if (p <= 75) r = p / 10.0 - 2.5;
    else if (p <= 94) r = p / 4.0 - 13.75;
    else r = p - 85.0;
    return r * inv;
}

double WindageScale(int p, double inv) {
    const int m = std::abs(p);
    double divisor, offset;
    if (m <= 200) divisor = 20, offset = 0;
    else if (m <= 350) divisor = 10, offset = 10;
    else if (m <= 450) divisor = 4, offset = 62.5;
    else if (m <= 500) divisor = 1, offset = 400;
    else if (m <= 530) divisor = 0.2, offset = 2400;
    else divisor = 0.1, offset = 5050;
    const double v = p >= 0 ? p / divisor - offset : p / divisor + offset;
    return v * inv;
}

std::string StrikeRadiusText(int position, double factor, double inv) {
    const double r = StrikeRadiusScale(position, inv);
    const int decimals = r < 10 ? 2 : (r < 100 ? 1 : 0);
    return FormatFixed(r * factor, 15, decimals);
}

std::string WindageText(int position, double factor, double inv) {
    const double w = WindageScale(position, inv) * factor;
    const int decimals = std::fabs(w) < 10 ? 2 : (std::fabs(w) < 50 ? 1 : 0);
    return FormatFixed(w, 15, decimals);
}

std::string GroupedNumber(double value, char decimalSep) {
    const long long n = std::llround(value);
    std::string digits = std::to_string(n < 0 ? -n : n);
    const char sep = decimalSep == ',' ? '.' : ',';
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), 1, sep);
    return n < 0 ? "-" + digits : digits;
}

// Metric wind speeds are read in mph by the bars.
double WindSpeedMph(const std::string& text, bool metric) {
    const double s = TrimTextToFloat(text, 0);
    return metric ? s * MphPerMps : s;
}
