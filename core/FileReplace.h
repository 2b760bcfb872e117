#pragma once
// Rewriting a file as a whole: the new content goes to a temporary file in the same
// folder, flushed to disk and renamed over the old file once complete, so that a failed
// or killed write leaves the previous file whole and no half-written file behind.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Ends the name of the one temporary file beside each file being replaced, so that a
// stale one left by a killed write is recognised as ours and removed at start-up.
inline constexpr std::string_view ReplaceTempSuffix = ".quillmark.tmp";

// How a replacement treats the old file.
struct TReplaceOptions {
    // Take the exclusive lock on the old file meanwhile, as the binary files do; false
    // when the caller already holds it.
    bool lockOld = true;
    // Give the new file owner write permission, as clearing a read-only attribute does;
    // otherwise it keeps the old file's permissions.
    bool makeWritable = false;
};

// Writes the new content to the open temporary file; returns 0 or an errno.
using TContentWriter = std::function<int(int fd)>;

// Makes the `size` bytes at `data` the whole content of the file `path` names. An
// existing file is written where the name leads, so that a link keeps pointing at it.
// Returns 0, or the errno of the failure (EWOULDBLOCK when another program holds the
// file) with the old file and its permissions untouched.
int ReplaceFile(const std::string& path, const void* data, std::size_t size, TReplaceOptions options = {});
// The same with the content written by `write`, for content too big to hold in memory.
int ReplaceFileWith(const std::string& path, const TContentWriter& write, TReplaceOptions options = {});
// Writes all the bytes, going on after a partial write; 0 or an errno.
int WriteAllBytes(int fd, const void* data, std::size_t size);

// The temporary file a replacement of `path` uses.
std::string ReplaceTempPath(const std::string& path);
// Removes the temporary file a killed replacement of `path` left behind, unless another
// program is writing it at this moment.
void RemoveStaleTemporary(const std::string& path);

// Why a write failed, in words for a message.
std::string WriteFailureReason(int error);
// The error box "Unable to write the file " + path, with the reason on a second line.
void ReportWriteFailure(const std::string& path, const std::string& reason);
