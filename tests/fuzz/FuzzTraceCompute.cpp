// A trace computed from a stored record: any 1024 bytes unpacked into trace 1 as a
// database load does, checked against the field limits as every load is (bit 3 of the
// first byte skips the check, so that the engine also meets every value a record can
// hold), then computed in its Find mode with the generated G1 and G7 tables. The first
// byte also chooses the units, the decimal separator and the range scale.
#include "FuzzProgram.h"

#include "core/DragTables.h"
#include "core/EngineState.h"
#include "core/FieldLimits.h"
#include "core/SharedState.h"
#include "core/TraceComputation.h"
#include "core/TraceFieldCheck.h"
#include "tracefiles/TraceRecord.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t choice = data[0];
    StartFuzzProgram(choice & 1, choice & 2, (choice & 4) ? ',' : '.');
    ResetEngineState();
    SharedState.RangeScale = 1 + (choice >> 4) % 6; // up to 1000 yards: each input stays quick
    SetUnitLabels();
    FillRangeScaleTables();
    UseGeneratedDragTables();
    TraceRecordState.TraceRecordBuf.fill(0);
    std::memcpy(TraceRecordState.TraceRecordBuf.data(), data + 1,
                std::min<std::size_t>(size - 1, TraceRecordState.TraceRecordBuf.size()));
    UnpackTraceRecord(1);
    if (!(choice & 8)) RepairTraceFields(1);
    SharedState.TraceNeedsRecalc[1] = 1;
    CalcCurrentTrace(1, SharedState.TraceFindModes[1]);
    return 0;
}
