// Float-to-integer conversions that clamp first, because stored values may be anything.
#include "IntConversion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
int ClampedToInt(double x) {
    if (std::isnan(x)) return 0;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(x, lo, hi));
}
} // namespace

int RoundToInt(double x) { return ClampedToInt(std::nearbyint(x)); }
int TruncToInt(double x) { return ClampedToInt(std::trunc(x)); }
