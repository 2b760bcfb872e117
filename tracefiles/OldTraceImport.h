#pragma once
// Importing the trace files of version 4 of the program: fixed 400-byte records, each
// converted into the scratch trace slot 0 and saved by name into the current trace
// database.
#include "core/Constants.h"

#include <array>
#include <cstdint>
#include <string>

using TOldTraceFileRec = std::array<std::uint8_t, OldTraceRecordSize>;

// How an import of a version 4 file ended; the import dialog chooses its box by it.
enum class TOldImportResult {
    Imported,    // every live record saved, the summary shown
    FileMissing, // nothing to do, nothing shown
    InvalidFile, // wrong size, short read or a record without its marker
    SaveFailed   // a save into the database failed; the failed-save box was shown
};

// Imports every live record of the file, from the last to the first. The records saved
// before a failure stay in the database.
TOldImportResult ImportOldTraceFile(const std::string& path);
// Converts a version 4 record into trace slot 0 and sets ScratchUnitsMetric to its unit
// system.
void ConvertOldTraceRecord(const TOldTraceFileRec& record);

// The box shown when a trace could not be saved into the trace database.
void ShowTraceSaveFailed();
