#pragma once
// The names of the current trace database's records, trimmed, in record order: what an
// import or a rename has left in it.
#include "core/GenRtn.h"
#include "tracefiles/TraceDatabase.h"

#include <string>
#include <vector>

inline std::vector<std::string> SavedTraceNames() {
    BuildRecordLists();
    std::vector<std::string> names;
    for (const auto& n : TraceFileState.TraceRecordNames)
        names.push_back(TrimBlanks(n));
    return names;
}
