// The default trace file and the bullet-length factor file.
#include "DefaultTrace.h"

#include "FileHelpers.h"
#include "RecordBytes.h"
#include "TraceRecord.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/TraceFieldCheck.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
std::string DefaultTracePath() {
    return SharedState.ProgramFolder + DefaultTraceFileName;
}
} // namespace

bool SaveDefaultTrace(int slot) {
    PackTraceRecord(slot);
    const std::string path = DefaultTracePath();
    // Read-only: the write makes it writable, but only once it has succeeded.
    const TFileHandle file = OpenFileRetry(path, OpenModeReplace);
    std::vector<std::uint8_t> content;
    if (!file.IsOpen() || !ReadWholeFile(file, content)) return false;
    // A longer file keeps its bytes after the record.
    content.resize(std::max<std::size_t>(content.size(), TraceRecordSize));
    std::copy(TraceRecordState.TraceRecordBuf.begin(), TraceRecordState.TraceRecordBuf.end(), content.begin());
    return ReplaceFileContents(path, file, content, true) == 0;
}

bool LoadDefaultTrace(int slot) {
    const std::string path = DefaultTracePath();
    if (!FileExists(path)) return false;
    BlankTraceRecord();
    const TFileHandle file = OpenFileRetry(path, SharedState.OpenModeRead);
    if (!file.IsOpen() || file.Read(0, TraceRecordState.TraceRecordBuf.data(), TraceRecordSize) != TraceRecordSize) return false;
    UnpackTraceRecord(slot);
    CheckLoadedTrace(slot);
    return true;
}

bool ReadBulletLengthFactors(const std::string& fileName) {
    const TFileHandle file = OpenFile(SharedState.ProgramFolder + fileName, SharedState.OpenModeRead);
    if (!file.IsOpen()) return false;
    constexpr int count = static_cast<int>(sizeof(TBulletLengthFactors) / sizeof(double));
    std::uint8_t bytes[sizeof(TBulletLengthFactors)];
    if (file.Read(0, bytes, sizeof bytes) != static_cast<long>(sizeof bytes)) return false;
    double values[count];
    for (int i = 0; i < count; ++i) values[i] = rec::GetDouble(bytes, 8 * i);
    static_assert(sizeof values == sizeof(TBulletLengthFactors));
    std::memcpy(&BulletLengthFactors, values, sizeof values);
    return true;
}
