// The default trace "DefaultTrace.qkw": any file loaded into a trace slot.
#include "FuzzProgram.h"

#include "tracefiles/DefaultTrace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzProgram(size > 0 && (data[0] & 1));
    WriteFuzzFile(DefaultTraceFileName, data, size);
    LoadDefaultTrace(1);
    return 0;
}
