// The recalculation's lasting state, defined beside its reset.
#include "RecalcState.h"

TRecalcState RecalcState;
