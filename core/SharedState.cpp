// The program-wide working record and its start-up values.
#include "SharedState.h"

#include "RecalcState.h"
#include "ResultData.h"

TSharedState SharedState;

void ResetSharedState() {
    // Copied from one start-up record made at the first reset; the result arrays' rows are
    // shared, so the record itself stays small.
    static const TSharedState startUp;
    SharedState = startUp;
    RecalcState = {};
    ResultData = {};
}
