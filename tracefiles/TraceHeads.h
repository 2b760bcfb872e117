#pragma once
// Reading the heads and records of an open trace database, shared by its routines.
#include "FileHelpers.h"
#include "core/Constants.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The head of a stored record: status, name, category and marker.
using TTraceRecordHead = std::array<std::uint8_t, TraceRecordHeadSize>;

// Reads the head of record n (1-based) into `head`; false when the 40 bytes could not
// all be read.
bool ReadHead(const TFileHandle& file, int n, TTraceRecordHead& head);
// Reads record n into TraceRecordBuf; what could not be read is zero.
bool ReadRecord(const TFileHandle& file, int n);
// The head's marker is exactly "QKW1" (length byte 4 and the four characters).
bool HeadHasMarker(const TTraceRecordHead& head);
// The same of the record or head at `record`.
bool RecordHasMarker(const std::uint8_t* record);
std::string HeadName(const TTraceRecordHead& head);
std::string HeadCategory(const TTraceRecordHead& head);
// A stored name names the trace `name`: compared without regard to case, blanks and
// control characters around either ignored, as a renamed record is padded with blanks.
bool SameTraceName(const std::string& stored, const std::string& name);

// Calls `visit` with n = 1 .. count and the head of record n (which a visit may change
// to write it back), reading the file in large blocks so that a big database is scanned
// quickly; stops when `visit` returns false or a head cannot be read. A scan of a big
// file shows the busy state. Returns the number of heads visited.
int ScanHeads(const TFileHandle& file, int count,
              const std::function<bool(int n, TTraceRecordHead& head)>& visit);

// Opens the database for a change. A read-only file gets the message that it is
// read-only, one that cannot be had exclusively the format message; both leave the
// handle not open.
TFileHandle OpenDatabaseForWriting(const std::string& path);
