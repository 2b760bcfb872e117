#pragma once
// The program-wide state as start-up leaves it in English units, for the view tests.
#include "core/FieldLimits.h"
#include "core/ProgramState.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "views/ReportTable.h"

inline void ResetToStartState() {
    ResetProgramState();
    FillRangeScaleTables();
    SetUnitLabels();
    SelectSightUnit();
    ReportStart = 0;
}
