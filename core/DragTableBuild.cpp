// The extension, resampling and ".drg" conversion of drag tables, over the caller's array.
#include "DragTableBuild.h"

#include "Constants.h"
#include "WorkingDragTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

int ExtensionCount(int step) {
    return static_cast<int>(std::nearbyint(static_cast<double>(DragExtension) / step));
}

// Entries of the 10 f/s table from minVel to the first multiple of 10 f/s past maxVel;
// in 64 bits, as a damaged file's velocities can span the whole integer range.
long long ResampledCount(long long minVel, long long maxVel) {
    return maxVel < minVel ? 1 : (maxVel - minVel) / 10 + 2;
}

// The highest table velocity accepted, far above any real one, so that the table's
// velocity arithmetic stays inside the integer range.
constexpr long long MaxTableVelocity = std::numeric_limits<int>::max() / 4;

float& At(const TDragTableSpan& table, int i) {
    return table.Values[static_cast<std::size_t>(i)];
}

} // namespace

bool DctTableFits(int valueCount, int minVel, int step, int lastIndex) {
    if (step < 1 || valueCount < 1) return true; // refused for its steps, not its size
    if (step > MaxTableVelocity) return false;
    const int count = valueCount + ExtensionCount(step);
    if (count + 1 > lastIndex) return false;
    const long long firstIndex = minVel / step - 1;
    const long long top = (count + firstIndex) * static_cast<long long>(step);
    if (top > MaxTableVelocity || minVel < -MaxTableVelocity) return false;
    if (step <= 10) return true;
    return ResampledCount(minVel, top) + 1 <= lastIndex;
}

bool ExtendAndResampleDct(TDragTableSpan& table) {
    const int n = table.Count, step = table.Step;
    if (!DctTableFits(n, table.MinVel, step, table.LastIndex) || n < 2 || step < 1) return false;
    const int f = table.MinVel / step - 1;
    const double vTop = static_cast<double>(n + f) * step;
    if (vTop <= step) return false; // no ratio to carry on below the first step
    table.FirstIndex = f;
    const double a = At(table, n) / vTop;
    const double b = a - At(table, n - 1) / (vTop - step);
    const int extension = ExtensionCount(step);
    for (int k = 1; k <= extension; ++k)
        At(table, n + k) = static_cast<float>((a + k * b) * (f + n + k) * static_cast<double>(step));
    table.Count = n + extension;
    table.MaxVel = (table.Count + f) * step;
    At(table, table.Count + 1) = At(table, table.Count);
    if (step <= 10) return true;

    const int k = static_cast<int>(ResampledCount(table.MinVel, table.MaxVel));
    std::vector<float> resampled(static_cast<std::size_t>(k) + 2, 0.0f);
    for (int j = 1; j <= k; ++j)
        resampled[static_cast<std::size_t>(j)] = DragSpanValueAt(table, table.MinVel + 10 * (j - 1));
    std::fill(table.Values, table.Values + table.LastIndex + 1, 0.0f);
    std::copy(resampled.begin(), resampled.end() - 1, table.Values);
    table.Count = k;
    table.Step = 10;
    table.FirstIndex = table.MinVel / 10 - 1;
    At(table, k + 1) = At(table, k);
    return true;
}

bool ConvertDrgFunction(const DragTableMetaData& entry, const TDrgPoints& points, int lastPoint,
                        TDragTableSpan& table) {
    const bool standardMach = entry.MachFlag == 1;
    const double area = PiValue * (entry.DiameterM / 2) * (entry.DiameterM / 2);
    const double density = StdAirDensity * (standardMach ? 0.99 : 0.972);
    const int topVelocity = entry.MaxVelocity + DragExtension;
    std::fill(table.Values, table.Values + table.LastIndex + 1, 0.0f);
    int i = 0;
    bool complete = true;
    for (int c = 10; c <= topVelocity / 10; ++c) {
        if (i >= table.LastIndex - 1) {
            complete = false;
            break;
        }
        const double v = 10.0 * c;
        const double vm = v * MeterPerFootDbl * (SoundSpeedStd / SoundSpeedMetro);
        const double cd = CdAtMach(points, lastPoint, standardMach, v);
        const double deceleration = density * vm * vm * cd * area / (2 * entry.WeightKg);
        At(table, ++i) = static_cast<float>(deceleration * FeetPerMeterDbl / v);
    }
    table.Count = i;
    table.Step = 10;
    table.FirstIndex = 9;
    table.MinVel = 100;
    table.MaxVel = (i + 9) * 10;
    At(table, i + 1) = At(table, i);
    return complete;
}

float DragSpanValueAt(const TDragTableSpan& table, int velocity) {
    const int step = table.Step > 0 ? table.Step : 10;
    // A velocity outside the table reads its nearest pair of entries, never past the array.
    const int j = std::clamp(velocity / step - table.FirstIndex, 0, table.LastIndex - 1);
    const double lo = At(table, j);
    const double hi = At(table, j + 1);
    return static_cast<float>(lo + (velocity - (j + table.FirstIndex) * static_cast<double>(step)) *
                                       (hi - lo) / step);
}
