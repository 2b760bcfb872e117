// Changes to the records of the trace database: deletion, category rename, and the
// name test and rename of one record.
#include "TraceDatabase.h"

#include "FileHelpers.h"
#include "RecordBytes.h"
#include "TraceHeads.h"
#include "TraceRecord.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "core/TextCompare.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <set>

namespace {

// The record numbers of MarkedTraceRecords, highest first, each once.
std::set<int, std::greater<int>> MarkedRecordNumbers() {
    std::set<int, std::greater<int>> numbers;
    for (const auto& entry : MarkedTraceRecords) {
        const std::string text = TrimText(entry);
        int n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec == std::errc() && end == text.data() + text.size()) numbers.insert(n);
    }
    return numbers;
}

} // namespace

void RemoveTraceRecord(std::vector<std::uint8_t>& records, int recno) {
    const int count = TraceFileRecordCount;
    std::uint8_t* last = records.data() + static_cast<std::size_t>(count - 1) * TraceRecordSize;
    std::memcpy(TraceRecordBuf.data(), last, TraceRecordSize);
    std::memcpy(records.data() + static_cast<std::size_t>(recno - 1) * TraceRecordSize, TraceRecordBuf.data(),
                TraceRecordSize);
    TraceRecordBuf[trec::Status] = TraceStatusRemoved;
    std::memcpy(last, TraceRecordBuf.data(), TraceRecordSize);
    TraceFileRecordCount = count - 1;
}

void DeleteMarkedTraces() {
    CheckTraceFile();
    // A file that fails its check is left as it is.
    if (ErrorCode > 0 || TraceFileRecordCount <= 0) return;
    const std::string path = TraceFilePath.str();
    const TFileHandle file = OpenFile(path, OpenModeReadWrite);
    std::vector<std::uint8_t> records;
    if (!file.IsOpen() || !ReadWholeFile(file, records) ||
        records.size() < static_cast<std::size_t>(TraceFileRecordCount) * TraceRecordSize) {
        ErrorCode = 1;
        return;
    }
    const std::size_t before = records.size();
    const int count = TraceFileRecordCount;
    for (int n : MarkedRecordNumbers())
        if (n >= 1 && n <= TraceFileRecordCount) RemoveTraceRecord(records, n);
    // The removed records at the end are cut off; the file is replaced as a whole.
    records.resize(static_cast<std::size_t>(TraceFileRecordCount) * TraceRecordSize);
    if (records.size() != before && !ReplaceFileContents(path, file, records)) {
        ErrorCode = 1;
        TraceFileRecordCount = count;
        Host().MessageDlg("Exception in File_io SetFileLen()", TMsgDlgType::mtError, mbOK);
    }
}

void RenameTraceCategory(const std::string& oldCategory, const std::string& newCategory) {
    CheckTraceFile();
    if (TraceFileRecordCount <= 0) return;
    const TFileHandle file = OpenFile(TraceFilePath.str(), OpenModeReadWrite);
    if (!file.IsOpen()) return;
    for (int n = 1; n <= TraceFileRecordCount; ++n) {
        if (!ReadHead(file, n) || !HeadHasMarker() || !SameTextNoCase(HeadCategory(), oldCategory)) continue;
        rec::PutText(TraceRecordHead.data(), trec::Category, 12, newCategory);
        file.Write(static_cast<long>(n - 1) * TraceRecordSize, TraceRecordHead.data(), TraceRecordHeadSize);
    }
}

bool TraceNameExists(const std::string& name) {
    const std::string key = UpperText(TrimText(name));
    CheckTraceFile();
    const TFileHandle file = OpenFile(TraceFilePath.str(), OpenModeReadWrite);
    if (!file.IsOpen()) return false;
    for (int n = 1; n <= TraceFileRecordCount; ++n)
        if (ReadHead(file, n) && UpperText(TrimText(HeadName())) == key) return true;
    return false;
}

bool RenameTraceRecord(int recNo, const std::string& name) {
    CheckTraceFile();
    if (recNo < 1 || recNo > TraceFileRecordCount) return false;
    const TFileHandle file = OpenFile(TraceFilePath.str(), OpenModeReadWrite);
    if (!file.IsOpen() || !ReadRecord(file, recNo)) return false;
    rec::PutText(TraceRecordBuf.data(), trec::Name, 20, LeftText(name + std::string(20, ' '), 20));
    return file.Write(static_cast<long>(recNo - 1) * TraceRecordSize, TraceRecordBuf.data(), TraceRecordSize) ==
           TraceRecordSize;
}
