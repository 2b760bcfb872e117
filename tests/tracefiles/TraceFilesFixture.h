#pragma once
// A fresh program state in a temporary program folder for the trace-file tests: the
// shared records reset, the field formats of the unit system, a recording host and
// the current database in the folder.
#include "core/FieldLimits.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "support/FileSizeLimit.h"
#include "support/HeldFile.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class TraceFilesTest : public ::testing::Test {
protected:
    TempFolder dir;
    RecordingHost host;

    void SetUp() override;
    // Unit system, range unit and decimal separator; the field formats follow.
    void SetUnits(bool metric, bool rangeInMeters, char sep = '.');
    // A number text written with the current decimal separator.
    static std::string N(std::string text);
    // Slot `slot` filled with distinct texts in every stored field, valid in the
    // current unit system, and distinct spin, note, legend and carried values.
    static void FillTrace(int slot, const std::string& name);
    // The trace fields that travel in the stored record.
    static std::vector<int> StoredFields();
    std::string DatabasePath() const { return dir.file("TraceDB.Dat"); }
    // A database of the given records, each a packed copy of slot 1 under a name.
    void WriteDatabase(const std::vector<std::string>& names);
    std::vector<std::uint8_t> ReadBytes(const std::string& name) const;
    void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
};

// A unit system and decimal separator, for the tests run under each of them.
struct TUnitCase {
    bool metric;
    char sep;
};
// English and metric units, each with a point and with a comma.
inline auto EveryUnitCase() {
    return ::testing::Values(TUnitCase{false, '.'}, TUnitCase{false, ','}, TUnitCase{true, '.'}, TUnitCase{true, ','});
}
// The case's name in the test list: "EnglishPoint", "MetricComma", ...
inline std::string UnitCaseName(const ::testing::TestParamInfo<TUnitCase>& info) {
    return std::string(info.param.metric ? "Metric" : "English") + (info.param.sep == ',' ? "Comma" : "Point");
}
