// The one reset of every program-wide record, the first step of start-up and of every test.
#include "ProgramState.h"

#include "ResultData.h"

#include "DesktopSettings.h"
#include "DragTables.h"
#include "EngineState.h"
#include "GenRtn.h"
#include "PrintState.h"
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
    // Copied from a record built once: GCC 12 at -O2 drops part of the stores into the
    // temporary of `ViewState = {}` when another record's reset follows (its RTL dead
    // store pass), and the fields past the title kept what they held.
    static const TViewState freshViewState{};
    ViewState = freshViewState;
    ViewSettings = {};
    DesktopSettings = {};
    PrintJobState = {};
    ResultData = {};
    DragTableRegistry = {};
    BulletLengthFactors = {};
    for (const TStateReset::TReset reset : RegisteredResets()) reset();
}
