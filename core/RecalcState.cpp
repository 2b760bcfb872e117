#include "RecalcState.h"

TRecalcState RecalcState;
