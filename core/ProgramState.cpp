#include "ProgramState.h"

#include "ResultData.h"

#include "EngineState.h"
#include "SharedState.h"
#include "ViewSettings.h"
#include "ViewState.h"

#include <vector>

namespace {

// Built at its first use, so that it exists whatever order the records are built in.
std::vector<TStateReset::TReset>& RegisteredResets() {
    static std::vector<TStateReset::TReset> resets;
    return resets;
}

} // namespace

TStateReset::TStateReset(TReset reset) { RegisteredResets().push_back(reset); }

void ResetProgramState() {
    ResetSharedState();
    ResetEngineState();
    ViewState = {};
    ViewSettings = {};
    ResultData = {};
    for (const TStateReset::TReset reset : RegisteredResets()) reset();
}
