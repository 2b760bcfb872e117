#include "TraceState.h"

#include "TypicalTrace.h"
#include "core/DesktopSettings.h"
#include "core/DragTables.h"
#include "core/FieldLimits.h"
#include "core/GenRtn.h"
#include "core/ProgramState.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"

void SetUpTraceState(const TUnits& units) {
    ResetProgramState();
    MetricUnits = units.metric;
    RangeInMeters = units.metric;
    DecimalSep = units.decimalSep;
    FillRangeScaleTables();
    SetFieldFormatsAndLimits();
    SightAdjUnit = SightUnitMOA;
    SelectSightUnit();
    SetUnitLabels();
    ProgramFolder = QM_PROGRAM_DIR "/";
    CustomDragActive = false;
    LoadAllDragTables();
    ApplyDragTableLimits("G1");

    FillTypicalTrace(1);
}

