// The drag analyzer's curve of a stored trace: any 1024 bytes unpacked into trace 1 as a
// database load does, checked against the field limits (bit 3 of the first byte skips
// the check, so that the analyzer also meets every value a record can hold), then the
// analyzer's table, bands, air, wind, curve and texts with the generated G1 and G7
// tables. The first byte also chooses the units and the decimal separator.
#include "FuzzProgram.h"

#include "core/SharedState.h"
#include "core/TraceFieldCheck.h"
#include "library/DragAnalyzerData.h"
#include "tracefiles/TraceRecord.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t choice = data[0];
    StartFuzzProgram(choice & 1, choice & 2, (choice & 4) ? ',' : '.');
    UseGeneratedDragTables();
    TraceRecordState.TraceRecordBuf.fill(0);
    std::memcpy(TraceRecordState.TraceRecordBuf.data(), data + 1, std::min<std::size_t>(size - 1, TraceRecordState.TraceRecordBuf.size()));
    UnpackTraceRecord(1);
    if (!(choice & 8)) RepairTraceFields(1);
    static TDragTraceData d;
    d = TDragTraceData{};
    BuildDragTable(d, 1);
    BuildTraceCurve(d, 1, TResultData{});
    SetAltitudeDensity(d, 1);
    InfoTexts(d);
    if (d.TableOK)
        for (int v : {d.TableMinVelocity, 1120, d.TableMaxVelocity}) DecelerationAt(d, 1, v, BandBCAt(d, v));
    return 0;
}
