// Opens the program's binary files with the sharing the program relies on.
#include "FileHelpers.h"

#include "core/FileReplace.h"
#include "core/Host.h"
#include "core/ProgramState.h"
#include "core/SharedState.h"

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

TFileWaitState FileWaitState;

namespace {

const TStateReset resetFileWaitState{[] { FileWaitState = {}; }};

} // namespace

TFileHandle& TFileHandle::operator=(TFileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

long TFileHandle::Read(long offset, void* data, long count) const {
    long done = 0;
    auto* p = static_cast<char*>(data);
    while (done < count) {
        const ssize_t n = ::pread(fd_, p + done, static_cast<std::size_t>(count - done), offset + done);
        if (n < 0) return -1;
        if (n == 0) break;
        done += n;
    }
    return done;
}

long TFileHandle::Write(long offset, const void* data, long count) const {
    long done = 0;
    const auto* p = static_cast<const char*>(data);
    while (done < count) {
        const ssize_t n = ::pwrite(fd_, p + done, static_cast<std::size_t>(count - done), offset + done);
        if (n <= 0) return done > 0 ? done : -1;
        done += n;
    }
    return done;
}

long TFileHandle::ReadSparse(long offset, void* data, long count) const {
    const off_t next = ::lseek(fd_, offset, SEEK_DATA);
    const long size = Size();
    // No data before the end of the stretch (ENXIO: none at all after offset).
    if (size >= 0 && ((next < 0 && errno == ENXIO) || next >= offset + count)) {
        const long n = std::max(0L, std::min(count, size - offset));
        std::memset(data, 0, static_cast<std::size_t>(n));
        return n;
    }
    return Read(offset, data, count);
}

long TFileHandle::Size() const {
    struct stat st;
    return ::fstat(fd_, &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

void TFileHandle::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

TFileHandle OpenFile(const std::string& path, int mode) {
    const bool write = mode == SharedState.OpenModeReadWrite;
    const bool exclusive = write || mode == OpenModeReplace;
    const int fd = ::open(path.c_str(), (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return {};
    TFileHandle file(fd);
    int error = 0;
    struct stat st;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    else if (write && !(st.st_mode & S_IWUSR))
        error = EACCES; // marked read-only: not written even where the system would allow it
    else if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0)
        error = errno;
    if (error == 0) return file;
    file.Close();
    errno = error;
    return {};
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::int64_t FileSizeByName(const std::string& path) {
    std::error_code ec;
    const auto st = fs::status(path, ec);
    if (ec) return st.type() == fs::file_type::not_found ? 0 : -1;
    if (!fs::is_regular_file(st)) return 0;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return !(st.st_mode & S_IWUSR) || (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS));
}

int ReplaceFileContents(const std::string& path, const TFileHandle& held, const std::vector<std::uint8_t>& content,
                        bool makeWritable) {
    // The held file must still be there: a new one is made only where none was.
    if (held.IsOpen() && !FileExists(path)) return ENOENT;
    return ReplaceFile(path, content.data(), content.size(), {.lockOld = !held.IsOpen(), .makeWritable = makeWritable});
}

int CopyFileContent(const TFileHandle& from, int to, long start) {
    const long size = from.Size();
    if (size < 0) return errno;
    std::vector<char> block(1 << 20);
    for (long offset = start; offset < size;) {
        // The next stretch of data and where it ends; without hole support the whole file
        // is one stretch.
        off_t data = ::lseek(from.Fd(), offset, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break; // only a hole is left
        if (data < 0) data = offset;
        off_t hole = ::lseek(from.Fd(), data, SEEK_HOLE);
        if (hole < 0 || hole > size) hole = size;
        for (long at = data; at < hole;) {
            const long n = from.Read(at, block.data(), std::min(static_cast<long>(block.size()), hole - at));
            if (n < 0) return errno ? errno : EIO;
            if (n == 0) return EIO; // the file got shorter while it was copied
            for (long done = 0; done < n;) {
                const ssize_t w = ::pwrite(to, block.data() + done, static_cast<std::size_t>(n - done), at + done);
                if (w <= 0) return w < 0 ? errno : EIO;
                done += w;
            }
            at += n;
        }
        offset = hole;
    }
    // The size, with the hole at the end that no write reached.
    return ::ftruncate(to, size) == 0 ? 0 : errno;
}

void CreateStubFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return;
    TFileHandle file(fd);
    const std::uint8_t stub[2] = {0x05, 0x0A};
    file.Write(0, stub, 2);
}

void RandomDelay(float seconds) {
    std::mt19937 random(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    const auto wait = static_cast<std::uint32_t>(std::uniform_int_distribution<int>(0, 199)(random) + seconds * 1000);
    const std::uint32_t start = Host().TickCount();
    while (Host().TickCount() - start < wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool TraceFileWaiting() { return FileWaitState.RetryWaits > 0; }

bool TraceFileCommandMayStart() {
    if (!TraceFileWaiting()) return true;
    Host().Beep();
    return false;
}

TFileHandle OpenFileRetry(const std::string& path, int mode) {
    if (!FileExists(path)) CreateStubFile(path);
    TFileHandle file = OpenFile(path, mode);
    struct TWaiting {
        TWaiting() { ++FileWaitState.RetryWaits; }
        ~TWaiting() { --FileWaitState.RetryWaits; }
    };
    std::optional<TWaiting> waiting;
    if (!file.IsOpen()) waiting.emplace();
    while (!file.IsOpen()) {
        const std::uint32_t start = Host().TickCount();
        while (!file.IsOpen() && Host().TickCount() - start < 3000) {
            Host().ProcessMessages();
            RandomDelay(0.3f);
            file = OpenFile(path, mode);
        }
        if (file.IsOpen()) break;
        if (Host().MessageDlg("Unable to open file " + path, TMsgDlgType::mtError, mbAbort | mbRetry) != mrRetry)
            return {};
    }
    return file;
}
