// The stored trace record: any 1024 bytes unpacked into a trace slot, in either unit
// system and with either decimal separator, then checked and packed again as the
// restart file does. The first byte chooses the program's units and the slot.
#include "FuzzProgram.h"

#include "core/SharedState.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/TraceRecord.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t choice = data[0];
    StartFuzzProgram(choice & 1, choice & 2, (choice & 4) ? ',' : '.');
    const int slot = (choice >> 3) & 3;
    TraceRecordState.TraceRecordBuf.fill(0);
    std::memcpy(TraceRecordState.TraceRecordBuf.data(), data + 1,
                std::min<std::size_t>(size - 1, TraceRecordState.TraceRecordBuf.size()));
    UnpackTraceRecord(slot);
    if (slot > 0) ValidateTraceInputs(slot);
    PackTraceRecord(slot);
    return 0;
}
