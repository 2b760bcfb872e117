// The engine's working record, defined in one place so that a reset brings it back whole.
#include "EngineState.h"

#include "Trajectory.h"
#include "WorkingDragTable.h"

TEngineState EngineState;

void ResetEngineState() {
    // Copied from a start-up record rather than built on the stack: the record is large.
    static const TEngineState startUp;
    EngineState = startUp;
    TraceNumberState = {};
    // The next computation loads its drag table anew and builds its segments.
    static const TWorkingDragTable noTable;
    WorkingDragTable = noTable;
    static const TIntegratorState freshIntegrator;
    Integrator = freshIntegrator;
}
