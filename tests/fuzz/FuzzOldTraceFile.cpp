// Version 4 trace files: any file imported into an empty current database, in either unit
// system (first byte).
#include "FuzzProgram.h"

#include "tracefiles/OldTraceImport.h"
#include "tracefiles/TraceDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    StartFuzzProgram((data[0] & 1) != 0, (data[0] & 1) != 0, (data[0] & 2) ? ',' : '.');
    WriteFuzzFile(TraceDatabaseFileName, nullptr, 0);
    WriteFuzzFile("Import.QL4", data + 1, size - 1);
    ImportOldTraceFile(FuzzFolder() + "Import.QL4");
    return 0;
}
