#pragma once
// Choosing the current trace database: the chosen path is checked and, when it cannot
// serve, the previous database comes back.
#include <string>

// Makes the file at path the current database, creating an empty one when none exists.
// A path too long to keep, a file that cannot be created or one that fails its check
// leaves the previous database in use (with a message).
void SetTraceFilePath(const std::string& path);
// Checks the database at TraceFilePath; when it fails its check (with its message), the
// previous database comes back (a record count of 0 when that fails too). Then the lists
// of categories and names are rebuilt. Nothing is created.
void KeepCheckedTraceFile();
