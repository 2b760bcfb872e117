#pragma once
// Choosing the current trace database: the chosen path is checked and, when it cannot
// serve, the previous database comes back.
#include "core/ShortString.h"

#include <string>

// The database in use before the last choice.
extern ShortString<124> PrevTraceFilePath;

// Makes the file at path the current database, creating an empty one when none exists.
// A path too long to keep, a file that cannot be created or one that fails its check
// leaves the previous database in use (with a message).
void SetTraceFilePath(const std::string& path);
