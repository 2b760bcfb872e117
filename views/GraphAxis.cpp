// The classic graph's axis arithmetic, in single precision like the values it scales.
#include "GraphAxis.h"

#include "GraphPoints.h"
#include "core/GenRtn.h"
#include "core/ResultQuantities.h"
#include "core/SharedState.h"
#include "core/ViewState.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr int MaxReductions = 30;
// A span that is no number, or beyond any value a trajectory gives, is taken as this, so
// that the loops below always end.
constexpr float LargestSpan = 1e9f;

float Int(float v) { return std::trunc(v); }
float Round2(float v) { return RoundToDecimals(2, v); }

float SaneSpan(float v) {
    if (!std::isfinite(v)) return LargestSpan;
    return std::min(v, LargestSpan);
}

// Rule R1: the smallest value rounded down to a value the axis can start from.
float RoundMinDown(float min) {
    if (min >= 5) return Int(min / 5) * 5;
    if (min >= 1) return Int(min);
    if (min >= 0.1f) {
        for (int d = 9; d >= 1; --d)
            if (RoundToDecimals(1, d / 10.0f) <= min) return RoundToDecimals(1, d / 10.0f);
    }
    if (min >= 0.01f) {
        for (int d = 9; d >= 1; --d)
            if (RoundToDecimals(2, d / 100.0f) <= min) return RoundToDecimals(2, d / 100.0f);
    }
    return 0;
}

// Rule R2: the largest value rounded up; the 5-rounding only while the magnification is
// at most medium.
float RoundMaxUp(float max, int magnifyLevel) {
    if (max >= 25 && magnifyLevel < 4) return (Int(max / 5) + 1) * 5;
    if (max > 5) return Int(max) + 1;
    for (int d = 1; d <= 50; ++d)
        if (RoundToDecimals(1, d / 10.0f) > max) return RoundToDecimals(1, d / 10.0f);
    return max;
}

template <typename F> void ForPlotted(const TGraphPoints& points, F f) {
    for (std::size_t t = 1; t <= 3; ++t)
        if (points.PlottedTrace[t] == 1) f(t);
}

// Smallest and largest point over the plotted traces from point `from` on.
void Extremes(const TGraphPoints& points, float& low, float& high, bool fromFirstPoint) {
    ForPlotted(points, [&](std::size_t t) {
        for (int k = fromFirstPoint ? points.FirstPoint : 0; k <= points.LastPoint[t]; ++k) {
            const float p = points.Curve[t][static_cast<std::size_t>(k)];
            high = std::max(high, p);
            low = std::min(low, p);
        }
    });
}

int ZeroTick(const TGraphAxis& a, float up) {
    if (a.AxisStep <= 0) return 0;
    const float z = std::trunc((a.AxisSpan - up) / a.AxisStep);
    return z < 0 ? 0 : static_cast<int>(std::min(z, 10.0f));
}

// Path and zero adjustment: each magnify level moves the zero line one division lower.
void SignedMagnification(TGraphAxis& a, float up) {
    if (a.AxisStep / 3 >= up) {
        a.ReduceLoop();
        a.ZeroDivision = ZeroTick(a, up);
        return;
    }
    a.ZeroDivision = ZeroTick(a, up);
    const int target = std::max(0, a.ZeroDivision - a.MagnifySteps);
    for (int i = 0; i < MaxReductions && target != a.ZeroDivision; ++i) {
        a.WantedSpan = target < a.ZeroDivision ? a.WantedSpan * 0.95f : a.WantedSpan / 0.975f;
        a.FineSpan();
        a.ZeroDivision = ZeroTick(a, up);
    }
}

// Up rounded up to whole divisions.
float WholeDivisionsAbove(const TGraphAxis& a, float up) {
    if (a.AxisStep <= 0) return up;
    float up2 = Int(up / a.AxisStep) * a.AxisStep;
    if (up > up2) up2 += a.AxisStep;
    return up2;
}

} // namespace

void TGraphAxis::CoarseSpan() {
    WantedSpan = SaneSpan(WantedSpan);
    if (WantedSpan < 0.1f) {
        AxisSpan = 0.1f;
    } else {
        float a = 0.01f;
        while (a < WantedSpan)
            a *= 10;
        const float inc = Round2(a / 10);
        float span = 0;
        for (int i = 0; i < 100 && span < WantedSpan; ++i)
            span += inc;
        AxisSpan = Round2(span);
    }
    AxisStep = AxisSpan / 10;
    ValuePerUnit = AxisSpan / 250;
}

void TGraphAxis::FineSpan() {
    WantedSpan = SaneSpan(WantedSpan);
    const float s = WantedSpan / 10;
    const float c = s / 0.8f - s;
    float u = 0.02f;
    int i = 2;
    for (int n = 0; n < 200 && u < c; ++n) {
        ++i;
        if (i >= 3) {
            u *= 2.5f;
            i = 0;
        } else {
            u *= 2;
        }
    }
    u = i == 0 ? u / 2.5f : u / 2;
    AxisStep = Round2(u * (Int(s / u) + 1));
    AxisSpan = Round2(10 * AxisStep);
    ValuePerUnit = AxisSpan / 250;
}

void TGraphAxis::ReduceLoop() {
    float prev = AxisSpan;
    for (int i = 0; i < MaxReductions && MagnifySteps > 0; ++i) {
        WantedSpan *= 0.9f;
        FineSpan();
        if (AxisSpan < prev) --MagnifySteps;
        prev = AxisSpan;
    }
}

void TGraphAxis::MagnifySpan() {
    const float prev = AxisSpan;
    FineSpan();
    if (AxisSpan < prev) --MagnifySteps;
    ReduceLoop();
}

void BuildXLabels(TGraphAxis& axis, int rangeMax, int rangePart, int rangeScale) {
    const int tenth = rangeMax / 10;
    const float labelStep = rangePart == 1 ? static_cast<float>(tenth) : tenth / 2.0f;
    // The labels start at the range of the part's first point, so they stand where the
    // points do.
    const float rangePerStep = rangeMax / 200.0f;
    const float start = static_cast<float>(RangePartStartStep(rangePart, rangeScale)) * rangePerStep;
    for (std::size_t k = 0; k <= 10; ++k) {
        // A whole range loses its separator and 0, whichever separator the locale writes.
        std::string text = FormatFixed(start + static_cast<float>(k) * labelStep, 7, 1);
        const std::size_t n = text.size();
        if (n >= 2 && text[n - 1] == '0' && !std::isdigit(static_cast<unsigned char>(text[n - 2]))) text.resize(n - 2);
        axis.XLabels[k] = text;
    }
    axis.CrossXDecimals = labelStep < 5 ? 2 : labelStep < 50 ? 1 : 0;
    if (rangeScale == 3 && rangePart > 1) axis.CrossXDecimals = 2;
    axis.XLabelStart = TextToFloat(axis.XLabels[0], 0);
    axis.RangePerPoint = rangePart == 1 ? static_cast<float>(rangeMax) / GraphLastIndex : rangePerStep;
}

void BuildYAxis(TGraphAxis& a, const TGraphPoints& points) {
    const auto& last = points.LastPoint;
    const int magnify = points.MagnifyLevel;
    const TGraphAxisRule rule = QuantityInfo(ViewState.GraphType).GraphAxis.Rule;
    float max = 0, min = 99999, up = 0, down = 0;
    switch (rule) {
    case TGraphAxisRule::Cdfc:
        Extremes(points, min, max, true);
        min = RoundMinDown(min);
        break;
    case TGraphAxisRule::TimeOfFlight:
        ForPlotted(points, [&](std::size_t t) {
            for (int k = last[t]; k >= 0; --k) {
                const float p = points.Curve[t][static_cast<std::size_t>(k)];
                if (p >= 0) {
                    max = std::max(max, p);
                    min = std::min(min, points.Curve[t][0]);
                    break;
                }
            }
        });
        min = RoundMinDown(min);
        break;
    case TGraphAxisRule::Drop: {
        float low = 0, high = -999999;
        ForPlotted(points, [&](std::size_t t) {
            if (last[t] < 0) return;
            low = std::min(low, points.Curve[t][static_cast<std::size_t>(last[t])]);
            high = std::max(high, points.Curve[t][0]);
        });
        max = std::fabs(low);
        min = std::fabs(high);
        min = min >= 5 ? Int(min / 5) * 5 : 0;
        break;
    }
    case TGraphAxisRule::Magnitude:
        Extremes(points, min, max, false);
        max = RoundMaxUp(max, magnify);
        break;
    case TGraphAxisRule::Path:
        up = -99;
        down = 9999999;
        Extremes(points, down, up, true);
        if (up < 0) up = 0;
        if (down < 0) down = -down;
        break;
    case TGraphAxisRule::WindDrift:
    case TGraphAxisRule::ZeroAdjustment:
        up = -9999999;
        down = 9999999;
        Extremes(points, down, up, true);
        if (up < 0) up = 0;
        down = down < 0 ? -down : 0;
        break;
    }

    a.AxisBase = 0;
    a.ZeroDivision = 0;
    a.MagnifySteps = magnify - 1;
    switch (rule) {
    case TGraphAxisRule::Cdfc:
    case TGraphAxisRule::TimeOfFlight:
    case TGraphAxisRule::Drop:
        a.WantedSpan = max;
        a.CoarseSpan();
        if (magnify > 1) {
            a.WantedSpan = max - min;
            a.MagnifySpan();
            if (min < a.AxisStep) min = 0;
            a.AxisBase = Round2(rule == TGraphAxisRule::Drop ? -min : min) + 0.0f; // no "-0.0" on the top tick
        }
        break;
    case TGraphAxisRule::Magnitude:
        a.WantedSpan = max;
        a.CoarseSpan();
        if (magnify > 1) {
            a.WantedSpan = max - min;
            a.MagnifySpan();
            if (max > a.AxisSpan) a.AxisBase = Round2(max - a.AxisSpan);
        }
        break;
    case TGraphAxisRule::Path: {
        a.WantedSpan = up;
        a.CoarseSpan();
        a.WantedSpan = WholeDivisionsAbove(a, up) + down;
        a.CoarseSpan();
        if (a.AxisSpan - a.AxisStep < down) {
            a.WantedSpan = down + a.AxisStep;
            a.CoarseSpan();
        }
        SignedMagnification(a, up);
        break;
    }
    case TGraphAxisRule::WindDrift:
        a.WantedSpan = up + down;
        a.CoarseSpan();
        if (up > 0.001f && up < a.AxisStep) up = a.AxisStep;
        if (down > 0.001f && down < a.AxisStep) down = a.AxisStep;
        a.WantedSpan = up + down;
        a.CoarseSpan();
        if (up + down + a.AxisStep > a.AxisSpan) {
            a.WantedSpan = up + down + a.AxisStep;
            a.CoarseSpan();
        }
        a.ReduceLoop();
        a.ZeroDivision = down > 0.001f ? ZeroTick(a, up) : 0;
        break;
    case TGraphAxisRule::ZeroAdjustment: {
        a.WantedSpan = up;
        a.CoarseSpan();
        const float up2 = WholeDivisionsAbove(a, up);
        if (down > 0.001f && down < a.AxisStep) down = a.AxisStep;
        a.WantedSpan = up2 + down;
        a.CoarseSpan();
        if (a.AxisSpan - a.AxisStep < down) {
            a.WantedSpan = down + a.AxisStep;
            a.CoarseSpan();
        }
        if (up2 > 0.001f && down > 0.001f && up2 + down + a.AxisStep > a.AxisSpan) {
            a.WantedSpan = up2 + down + a.AxisStep;
            a.CoarseSpan();
        }
        SignedMagnification(a, up);
        break;
    }
    }

    const bool signedAxis =
        rule == TGraphAxisRule::Path || rule == TGraphAxisRule::WindDrift || rule == TGraphAxisRule::ZeroAdjustment;
    for (int k = 0; k <= 10; ++k) {
        float value;
        if (rule == TGraphAxisRule::Drop)
            value = a.AxisBase - static_cast<float>(10 - k) * a.AxisStep;
        else if (signedAxis)
            value = static_cast<float>(k - a.ZeroDivision) * a.AxisStep;
        else
            value = a.AxisBase + static_cast<float>(k) * a.AxisStep;
        a.YLabelValues[static_cast<std::size_t>(k)] = value;
    }

    const std::string stepText = FormatFixed(a.AxisStep, 7, 2);
    if (a.AxisStep > 1000) {
        a.LabelDecimals = a.CrossYDecimals = 0;
    } else if (!stepText.empty() && stepText.back() != '0') {
        a.LabelDecimals = 2;
        a.CrossYDecimals = 3;
    } else {
        a.LabelDecimals = 1;
        a.CrossYDecimals = 2;
    }
    for (std::size_t k = 0; k <= 10; ++k)
        a.YLabelTexts[k] = FormatFixed(a.YLabelValues[k], 7, a.LabelDecimals).substr(0, 20);

    a.DashedZeroLine = false;
    if (rule == TGraphAxisRule::Drop) {
        a.BaselineY = PlotTop;
        a.DashedZeroLine = a.AxisBase == 0;
    } else if (signedAxis) {
        a.BaselineY = PlotBottom - 25 * a.ZeroDivision;
        a.DashedZeroLine = true;
    } else {
        a.BaselineY = PlotBottom;
    }
    a.CrossYBase = static_cast<float>(a.BaselineY - PlotBottom) * a.AxisSpan / 250 + a.AxisBase;
    a.CrossYPerUnit = std::fabs(a.AxisSpan) / 250;
    a.CrossXPerUnit = a.RangePerPoint / PointSpacing;
}
