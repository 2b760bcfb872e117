#include "SharedState.h"

#include "FieldCommit.h"
#include "RecalcState.h"
#include "ResultData.h"

TSharedState SharedState;

void ResetSharedState() {
    // Copied from a start-up record rather than built on the stack: with the nine result
    // arrays it is about a megabyte.
    static const TSharedState startUp;
    SharedState = startUp;
    RecalcState = {};
    FieldCheckFailed = 0;
    ResultData = {};
}
