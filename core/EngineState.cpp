// The engine's working record, defined in one place so that a reset brings it back whole.
#include "EngineState.h"

TEngineState EngineState;

void ResetEngineState() {
    // Copied from a start-up record rather than built on the stack: the record is large.
    static const TEngineState startUp;
    EngineState = startUp;
    TraceNumberState = {};
}
