// The muzzle-velocity field takes its accepted range from the trace's drag table.
#include "DragTables.h"
#include "GenRtn.h"
#include "SharedState.h"

#include <cmath>

void ApplyDragTableLimits(const std::string& tableName) {
    ErrorCode = 0;
    int i = FindDragTable(tableName);
    if (i < 0) {
        // The files may have changed since the registry was built.
        LoadAllDragTables();
        i = FindDragTable(tableName);
    }
    if (i < 0) {
        TraceFieldMin[4] = TraceFieldMax[4] = 0;
        ErrorCode = 1;
        return;
    }
    const DragTableMetaData& e = DragTables[static_cast<std::size_t>(i)];
    if (MetricUnits) {
        TraceFieldMin[4] = static_cast<float>(std::nearbyint(e.MinVelocity * 0.3048));
        TraceFieldMax[4] = static_cast<float>(std::nearbyint(e.MaxVelocity * 0.3048));
    } else {
        TraceFieldMin[4] = static_cast<float>(e.MinVelocity);
        TraceFieldMax[4] = static_cast<float>(e.MaxVelocity);
    }
}
