#pragma once
// Reading the heads and records of an open trace database, shared by its routines.
#include "FileHelpers.h"

#include <string>

// Reads the head of record n (1-based) into TraceRecordHead; false when the 40 bytes
// could not all be read.
bool ReadHead(const TFileHandle& file, int n);
// Reads record n into TraceRecordBuf; what could not be read is zero.
bool ReadRecord(const TFileHandle& file, int n);
// The head's marker is exactly "QKW1" (length byte 4 and the four characters).
bool HeadHasMarker();
std::string HeadName();
std::string HeadCategory();
