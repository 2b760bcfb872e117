#include "TraceHeads.h"

#include "RecordBytes.h"
#include "TraceRecord.h"

#include <cstring>

bool ReadHead(const TFileHandle& file, int n) {
    return file.Read(static_cast<long>(n - 1) * TraceRecordSize, TraceRecordHead.data(), TraceRecordHeadSize) ==
           TraceRecordHeadSize;
}

bool ReadRecord(const TFileHandle& file, int n) {
    TraceRecordBuf.fill(0);
    return file.Read(static_cast<long>(n - 1) * TraceRecordSize, TraceRecordBuf.data(), TraceRecordSize) ==
           TraceRecordSize;
}

bool HeadHasMarker() {
    return TraceRecordHead[trec::Marker] == 4 && std::memcmp(TraceRecordHead.data() + trec::Marker + 1, "QKW1", 4) == 0;
}

std::string HeadName() { return rec::GetText(TraceRecordHead.data(), trec::Name, 20); }
std::string HeadCategory() { return rec::GetText(TraceRecordHead.data(), trec::Category, 12); }
