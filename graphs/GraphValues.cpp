// The chart graph's numbers from the record, Qt-free so that they are tested without a chart.
#include "GraphValues.h"

#include "core/Constants.h"
#include "core/SharedState.h"

#include <algorithm>

namespace {

double At(const TResultData& d, int quantity, int t, int i) { return d.Value(quantity, t, i); }

// The columns whose failure mark ends a trace's plotted rows.
constexpr int MarkedQuantities[] = {rqTOF, rqPath, rqWindDrift, rqEnergy, rqMomentum};

} // namespace

TGraphUnits GraphUnitsOf(const TResultData& data, bool tofAxis, bool tofInSeconds) {
    TGraphUnits u;
    u.Data = data;
    u.RangeStep = u.Data.StepUnits;
    u.RangeStepFeet = u.Data.StepFeet;
    u.TOFFactor = (tofAxis && !tofInSeconds) ? 1000.0 : 1.0;
    u.TOFAxis = tofAxis;
    return u;
}

bool KindHasZeroLine(int kind, bool tofAxis) {
    return kind == rqDrop || kind == rqPath || kind == rqWindDrift || (kind == rqZeroAdj && !tofAxis);
}

double LinearValue(int kind, int t, int i, const TGraphUnits& u) {
    switch (kind) {
    case rqDrop: return -At(u.Data, rqDrop, t, i); // plotted downward
    case rqTOF: return u.TOFAxis ? i * u.RangeStep : At(u.Data, rqTOF, t, i);
    case rqZeroAdj: return u.Data.Shown(rqZeroAdj, t, i);
    default: return kind >= 0 && kind < GraphKindCount ? At(u.Data, kind, t, i) : 0.0;
    }
}

double PlottedValue(int kind, int t, int i, const TGraphUnits& u) {
    if (kind == rqTOF && u.TOFAxis) return i * u.RangeStep;
    return kind >= 0 && kind < GraphKindCount ? u.Data.Shown(kind, t, i) : 0.0;
}

int LastValidRow(const TResultData& d, int t, int rows) {
    rows = std::min(rows, ResultStepCount - 1);
    for (int i = 0; i <= rows; ++i) {
        for (int q : MarkedQuantities)
            if (IsFailureMark(QuantityInfo(q), At(d, q, t, i))) return i - 1;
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
