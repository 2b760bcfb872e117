#include "GraphValues.h"

#include "core/Constants.h"
#include "core/SharedState.h"

#include <algorithm>

namespace {

double At(const TResultData& d, int quantity, int t, int i) { return d.Value(quantity, t, i); }

} // namespace

TGraphUnits CurrentGraphUnits(bool tofAxis, bool tofInSeconds) {
    TGraphUnits u;
    u.Data = CurrentResultData();
    u.RangeStep = u.Data.StepUnits;
    u.RangeStepFeet = u.Data.StepFeet;
    u.LengthFactor = MetricUnits ? static_cast<double>(InchPerCm) : 1.0;
    u.TOFFactor = (tofAxis && !tofInSeconds) ? 1000.0 : 1.0;
    u.SightUnitFactor = SightUnitFactor;
    u.TOFAxis = tofAxis;
    return u;
}

bool KindIsDeflection(int kind) {
    return kind == rqCDFC || kind == rqDrop || kind == rqPath || kind == rqWindDrift;
}

bool KindHasZeroLine(int kind, bool tofAxis) {
    return kind == rqDrop || kind == rqPath || kind == rqWindDrift || (kind == rqZeroAdj && !tofAxis);
}

double LinearValue(int kind, int t, int i, const TGraphUnits& u) {
    switch (kind) {
    case rqDrop: return -At(u.Data, rqDrop, t, i); // plotted downward
    case rqTOF: return u.TOFAxis ? i * u.RangeStep : At(u.Data, rqTOF, t, i);
    case rqZeroAdj:
        return (At(u.Data, rqZeroAdj, t, i) - u.Data.SightAdj[static_cast<std::size_t>(t)]) * u.SightUnitFactor;
    default: return kind >= 0 && kind < GraphKindCount ? At(u.Data, kind, t, i) : 0.0;
    }
}

double DeflectionAngle(double deflection, double rangeFeet, const TGraphUnits& u) {
    // No angle at the muzzle: the range is 0 there.
    if (!(rangeFeet > 0.0)) return 0.0;
    return deflection * u.LengthFactor / (rangeFeet * MOAInchesPerFoot) * u.SightUnitFactor;
}

double PlottedValue(int kind, int t, int i, const TGraphUnits& u) {
    const double v = LinearValue(kind, t, i, u);
    return u.ShownAsAngle(kind) ? DeflectionAngle(v, i * u.RangeStepFeet, u) : v;
}

int LastValidRow(const TResultData& d, int t, int rows) {
    rows = std::min(rows, ResultStepCount - 1);
    for (int i = 0; i <= rows; ++i) {
        const bool marked = At(d, rqTOF, t, i) <= -0.9 || At(d, rqPath, t, i) >= 999999.0 ||
                            At(d, rqWindDrift, t, i) >= 999999.0 || At(d, rqEnergy, t, i) == -1.0 ||
                            At(d, rqMomentum, t, i) == -1.0;
        if (marked) return i - 1;
    }
    return rows;
}

std::vector<int> WindowRows(int first, int last, int pointsPerWindow) {
    std::vector<int> rows;
    if (last < first) return rows;
    const int stride = std::max(1, (last - first) / std::max(1, pointsPerWindow));
    rows.reserve(static_cast<std::size_t>((last - first) / stride + 3));
    if (first % stride > 0) rows.push_back(first);
    for (int i = first + (stride - first % stride) % stride; i <= last; i += stride) rows.push_back(i);
    if (last % stride > 0) rows.push_back(last);
    return rows;
}
