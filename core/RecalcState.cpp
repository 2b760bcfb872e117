// The recalculation's lasting state, defined beside its reset.
#include "RecalcState.h"

#include "SharedState.h"

TRecalcState RecalcState;

void RequestSingleTrace(int trace, TSingleTracePurpose purpose) {
    RecalcState.RecalcTrace = trace;
    SharedState.RecalcSingleTrace = true;
    RecalcState.RecalcForTravisor = purpose == TSingleTracePurpose::Explore;
}
