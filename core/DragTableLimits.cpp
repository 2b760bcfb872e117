// The muzzle-velocity field takes its accepted range from the trace's drag table.
#include "Constants.h"
#include "DragTables.h"
#include "GenRtn.h"
#include "SharedState.h"

#include <cmath>

TEngineResult<TVelocityLimits> ApplyDragTableLimits(const std::string& tableName) {
    int i = FindDragTable(tableName);
    if (i < 0) {
        // The files may have changed since the registry was built.
        LoadAllDragTables();
        i = FindDragTable(tableName);
    }
    if (i < 0) {
        SharedState.TraceFieldMin[fn::MuzzleVel] = SharedState.TraceFieldMax[fn::MuzzleVel] = 0;
        return {{}, {1}};
    }
    DragTableVelocityLimits(DragTableRegistry.DragTables[static_cast<std::size_t>(i)],
                            SharedState.TraceFieldMin[fn::MuzzleVel],
                            SharedState.TraceFieldMax[fn::MuzzleVel]);
    return {{SharedState.TraceFieldMin[fn::MuzzleVel], SharedState.TraceFieldMax[fn::MuzzleVel]}, {}};
}

void DragTableVelocityLimits(const DragTableMetaData& e, float& minValue, float& maxValue) {
    DragTableVelocityLimitsIn(e, SharedState.MetricUnits, minValue, maxValue);
}

void DragTableVelocityLimitsIn(const DragTableMetaData& e, bool metric, float& minValue, float& maxValue) {
    if (metric) {
        minValue = static_cast<float>(std::nearbyint(e.MinVelocity * MeterPerFootDbl));
        maxValue = static_cast<float>(std::nearbyint(e.MaxVelocity * MeterPerFootDbl));
    } else {
        minValue = static_cast<float>(e.MinVelocity);
        maxValue = static_cast<float>(e.MaxVelocity);
    }
}
