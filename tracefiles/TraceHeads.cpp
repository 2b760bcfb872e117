// Reads the heads and records of an open trace database.
#include "TraceHeads.h"

#include "RecordBytes.h"
#include "TraceRecord.h"
#include "core/Host.h"
#include "core/TextCompare.h"
#include "core/GenRtn.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int ScanBlockRecords = 256;      // records read at once: 256 KB
constexpr int BusyScanRecords = 64 * 1024; // a scan of more records (64 MB) shows the busy state

} // namespace

bool ReadHead(const TFileHandle& file, int n, TTraceRecordHead& head) {
    return file.Read(static_cast<long>(n - 1) * TraceRecordSize, head.data(), TraceRecordHeadSize) ==
           TraceRecordHeadSize;
}

bool ReadRecord(const TFileHandle& file, int n) {
    TraceRecordState.TraceRecordBuf.fill(0);
    return file.Read(static_cast<long>(n - 1) * TraceRecordSize, TraceRecordState.TraceRecordBuf.data(), TraceRecordSize) ==
           TraceRecordSize;
}

bool RecordHasMarker(const std::uint8_t* record) {
    return record[trec::Marker] == 4 && std::memcmp(record + trec::Marker + 1, "QKW1", 4) == 0;
}

bool HeadHasMarker(const TTraceRecordHead& head) { return RecordHasMarker(head.data()); }

std::string HeadName(const TTraceRecordHead& head) { return rec::GetText(head.data(), trec::Name, 20); }
std::string HeadCategory(const TTraceRecordHead& head) { return rec::GetText(head.data(), trec::Category, 12); }

bool SameTraceName(const std::string& stored, const std::string& name) {
    return SameTextNoCase(TrimText(stored), TrimText(name));
}

int ScanHeads(const TFileHandle& file, int count, const std::function<bool(int n, TTraceRecordHead& head)>& visit) {
    const bool busy = count > BusyScanRecords;
    if (busy) Host().BeginBusy("Reading the trace file...");
    // A block no larger than the scan needs: most databases hold a few records, and a scan
    // runs at every catalog refresh, save and import.
    const int blockRecords = std::clamp(count, 1, ScanBlockRecords);
    std::vector<std::uint8_t> block(static_cast<std::size_t>(blockRecords) * TraceRecordSize);
    TTraceRecordHead head{};
    int visited = 0;
    for (int first = 1; first <= count;) {
        const int want = std::min(blockRecords, count - first + 1);
        const long got = file.ReadSparse(static_cast<long>(first - 1) * TraceRecordSize, block.data(),
                                   static_cast<long>(want) * TraceRecordSize);
        if (got < 0) break;
        const int whole = static_cast<int>(got / TraceRecordSize) + (got % TraceRecordSize >= TraceRecordHeadSize);
        bool goOn = whole == want;
        for (int i = 0; i < std::min(whole, want); ++i) {
            std::memcpy(head.data(), block.data() + static_cast<std::size_t>(i) * TraceRecordSize,
                        TraceRecordHeadSize);
            ++visited;
            if (!visit(first + i, head)) {
                goOn = false;
                break;
            }
        }
        if (!goOn) break;
        first += want;
    }
    if (busy) Host().EndBusy(0);
    return visited;
}
