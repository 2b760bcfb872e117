#pragma once
// Opening the program's binary files one operation at a time, with the sharing the
// program relies on: a file another program holds cannot be opened.
#include <cstdint>
#include <string>
#include <vector>

class TFileHandle {
public:
    TFileHandle() = default;
    explicit TFileHandle(int fd) : fd_(fd) {}
    ~TFileHandle() { Close(); }
    TFileHandle(TFileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    TFileHandle& operator=(TFileHandle&& other) noexcept;
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // Bytes read (fewer at the end of the file), or -1 on an error.
    long Read(long offset, void* data, long count) const;
    // Bytes written, or -1 on an error.
    long Write(long offset, const void* data, long count) const;
    long Size() const; // -1 on an error
    // Like Read, but a stretch the file holds no data for (a hole of a sparse file) is
    // given as zeros without reading it, so that big sparse files are read quickly.
    long ReadSparse(long offset, void* data, long count) const;
    void Close();

private:
    int fd_ = -1;
};

// The mode of a file about to be replaced as a whole: read, and held exclusively until
// the replacement is in place.
inline constexpr int OpenModeReplace = 16;

// Opens an existing file with one of the program's modes: OpenModeRead (reading; no
// one may write while it is open), OpenModeReadWrite (reading and writing, exclusive)
// or OpenModeReplace. Not open, with errno saying why, when the file is missing, is no
// plain file, is held by another program (EWOULDBLOCK) or is read-only and was asked
// for writing (EACCES).
TFileHandle OpenFile(const std::string& path, int mode);

bool FileExists(const std::string& path);
// The size of the named file; 0 when it does not exist, -1 when it cannot be looked up.
std::int64_t FileSizeByName(const std::string& path);
// A file the user may read but not change: marked read-only, or on a read-only disk.
bool IsReadOnlyFile(const std::string& path);

// Makes `content` the file's whole content through a temporary file (core/FileReplace).
// `held` is the old file, opened by the caller and kept open (so held) meanwhile, or not
// open for a new file. Returns 0, or the errno of the failure with the old file untouched.
int ReplaceFileContents(const std::string& path, const TFileHandle& held, const std::vector<std::uint8_t>& content,
                        bool makeWritable = false);
// Writes the content of an open file from `start` on into the file `to`, at the same
// offsets, in blocks, holes of a sparse file left as holes, so that a file of any size is
// copied in little memory and no more disk than it takes; `to` ends where `from` does.
// 0 or an errno.
int CopyFileContent(const TFileHandle& from, int to, long start = 0);

// Creates or overwrites the file with the two bytes 05 0A.
void CreateStubFile(const std::string& path);
// Waits seconds x 1000 plus a random 0..199 milliseconds on the host's tick counter.
void RandomDelay(float seconds);
// Opens the file, creating a stub first when it is missing. While it cannot be opened
// it tries again for 3 seconds, then asks "Unable to open file " + path with Abort and
// Retry. Not open when the user gave up.
TFileHandle OpenFileRetry(const std::string& path, int mode);

// The waits of OpenFileRetry in progress: a wait runs the user interface, which may start
// another that waits in turn.
struct TFileWaitState {
    int RetryWaits = 0; // OpenFileRetry calls waiting for their file
    bool operator==(const TFileWaitState&) const = default;
};
extern TFileWaitState FileWaitState;

// True while OpenFileRetry waits: the user interface runs meanwhile, but the shared
// record buffers are in use by the interrupted operation.
bool TraceFileWaiting();
// A trace-file command asks this first: false (with a beep) while OpenFileRetry waits,
// so that no second operation overwrites the shared record buffers under it.
bool TraceFileCommandMayStart();
