// Stand-ins for the engine's range-scale helpers until the engine is merged.
#include "core/SharedState.h"

int LastRangeColumn(int scale) {
    int last = 0;
    for (int k = 1; k <= 8; ++k)
        if (RangeStepTable[static_cast<std::size_t>(scale)][static_cast<std::size_t>(k)] > 0) last = k;
    return last;
}
