#pragma once
// Rewriting a file as a whole: the new content goes to a temporary file in the same
// folder, flushed to disk and renamed over the old file once complete, so that a failed
// write leaves the previous file whole and no half-written file behind.
#include <cstddef>
#include <string>

// How the temporary file is named: a unique name beside the file, or the file's own
// name with ".tmp" added.
enum class TTempName { Unique, AddTmp };

// Makes the `size` bytes at `data` the whole content of the file `path` names. An
// existing file is written where the name leads, so that a link keeps pointing at it,
// and keeps its permissions; a new file gets the default ones. Returns 0, or the errno
// of the failure with the old file untouched.
int ReplaceFile(const std::string& path, const void* data, std::size_t size, TTempName tempName = TTempName::Unique);
