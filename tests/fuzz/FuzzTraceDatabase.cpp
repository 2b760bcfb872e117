// The trace database: any file named as the current database is checked, counted,
// listed by names and categories, loaded from, imported into another database, and
// changed by a save, a rename, a category rename and a delete. The first byte chooses
// the records marked for deletion.
#include "FuzzProgram.h"

#include "core/SharedState.h"
#include "tracefiles/CatalogRows.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/TraceDatabase.h"

#include <algorithm>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t marks = data[0];
    StartFuzzProgram();
    WriteFuzzFile(TraceDatabaseFileName, data + 1, size - 1);
    const std::string database = FuzzFolder() + TraceDatabaseFileName;

    OpenTraceCatalog();
    ReadCatalogRows();
    for (int n = 1; n <= std::min(TraceFileState.TraceFileRecordCount, 4); ++n) LoadTrace(n % 4, n);
    TraceNameExists("Default Trace 1");

    // Imported into an empty database, and the other way round.
    const std::string other = FuzzFolder() + "Other.dat";
    WriteFuzzFile("Other.dat", nullptr, 0);
    TraceFileState.TraceFilePath = other;
    ImportTraceFile(database);
    TraceFileState.TraceFilePath = database;
    ImportTraceFile(other);

    SetDefaultSettings(); // valid traces to save
    SaveTrace(1);
    RenameTraceRecord(1, "Yon");
    RenameTraceCategory("Default", "Renamed");
    for (int bit = 0; bit < 8; ++bit)
        if (marks & (1u << bit)) TraceFileState.MarkedTraceRecords.push_back(std::to_string(bit + 1));
    TraceFileState.MarkedTraceRecords.push_back("x");
    DeleteMarkedTraces();
    CheckTraceFile();
    return 0;
}
