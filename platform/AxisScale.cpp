// Nice-tick axis fitting, which the chart control lacks.
#include "AxisScale.h"

#include <algorithm>
#include <cmath>

double NiceStep(double span, int maxTicks) {
    if (!(span > 0.0) || !std::isfinite(span)) return 1.0;
    const double raw = span / std::max(1, maxTicks);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // A little slack, so that 10 / 5 is a step of 2 and not of 5 by a rounding error.
    const double fraction = raw / power * (1.0 - 1e-9);
    double nice = 10.0;
    if (fraction <= 1.0) nice = 1.0;
    else if (fraction <= 2.0) nice = 2.0;
    else if (fraction <= 5.0) nice = 5.0;
    return nice * power;
}

namespace {

int DecimalsOf(double step) {
    const int decimals = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return std::clamp(decimals, 0, 12);
}

// Rounds x down (or up) to a multiple of step, forgiving the last bits of a quotient
// that is meant to be whole.
double Floor(double x, double step) {
    const double q = x / step;
    const double r = std::round(q);
    return (std::fabs(q - r) < 1e-9 ? r : std::floor(q)) * step;
}
double Ceil(double x, double step) {
    const double q = x / step;
    const double r = std::round(q);
    return (std::fabs(q - r) < 1e-9 ? r : std::ceil(q)) * step;
}

} // namespace

TAxisScale NiceAxisScale(double lo, double hi, int maxTicks, bool roundEnds) {
    TAxisScale scale;
    if (!std::isfinite(lo) || !std::isfinite(hi)) return scale;
    if (lo > hi) std::swap(lo, hi);
    if (hi - lo <= std::max(std::fabs(lo), std::fabs(hi)) * 1e-12) {
        // One value: a span of a tenth of it on each side, or of 1 around zero.
        const double half = lo == 0.0 ? 1.0 : std::fabs(lo) * 0.1;
        lo -= half;
        hi += half;
    }
    scale.Step = NiceStep(hi - lo, maxTicks);
    scale.Min = lo;
    scale.Max = hi;
    if (roundEnds) {
        // Moving the ends out to whole ticks may add an interval: then the next step.
        for (int tries = 0; tries < 3; ++tries) {
            scale.Min = Floor(lo, scale.Step);
            scale.Max = Ceil(hi, scale.Step);
            if ((scale.Max - scale.Min) / scale.Step <= std::max(1, maxTicks) + 1e-9) break;
            scale.Step = NiceStep(scale.Step * 1.5, 1);
        }
    }
    scale.Decimals = DecimalsOf(scale.Step);
    scale.FirstTick = Ceil(scale.Min, scale.Step);
    // -0 would be labelled "-0".
    if (scale.FirstTick == 0.0) scale.FirstTick = 0.0;
    return scale;
}
