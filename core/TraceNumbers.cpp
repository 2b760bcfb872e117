// The parsed numbers of each slot, defined once for the engine and its reset.
#include "TraceNumbers.h"

TTraceNumberState TraceNumberState;
