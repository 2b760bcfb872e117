// The float-to-integer conversions of outside values: rounding half to even, cutting
// towards zero (negative values too: a headwind above the mean velocity makes the bullet's
// air speed negative), and no undefined conversion for values past the integer range or no
// number at all.
#include "core/IntConversion.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

TEST(IntConversion, RoundsHalfToEvenAndCutsTowardsZeroWithinTheIntegerRange) {
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    const struct {
        double x;
        int rounded, cut;
    } cases[] = {
        {2.7, 3, 2},
        {-2.7, -3, -2},
        {-0.5, 0, 0},
        {2.5, 2, 2},
        {3.5, 4, 3},
        {-2.5, -2, -2},
        {1e300, highest, highest},
        {-1e300, lowest, lowest},
        {std::numeric_limits<double>::infinity(), highest, highest},
        {std::nan(""), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.x), c.rounded) << c.x;
        EXPECT_EQ(TruncToInt(c.x), c.cut) << c.x;
    }
}

} // namespace
