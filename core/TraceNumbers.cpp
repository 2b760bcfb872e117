#include "TraceNumbers.h"

TTraceNumberState TraceNumberState;
