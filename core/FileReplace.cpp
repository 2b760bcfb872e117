// Whole-file rewrites through a temporary file, so that a failed write never leaves a half
// file behind.
#include "FileReplace.h"

#include "Constants.h"
#include "Host.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Closes a descriptor at the end of its scope.
class TFd {
public:
    explicit TFd(int fd) : fd_(fd) {}
    ~TFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int get() const { return fd_; }
    // Closes now; the errno of a failed close, else 0.
    int close() {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    int fd_;
};

// Where a write to `path` lands: the file a link leads to (also a link whose file does
// not exist yet), else the path itself.
fs::path ResolvedTarget(const std::string& path) {
    std::error_code ec;
    const fs::path given = path;
    if (!fs::is_symlink(fs::symlink_status(given, ec))) return given;
    const fs::path canonical = fs::canonical(given, ec);
    if (!ec) return canonical;
    // A link whose file is missing: follow it by hand, one step at a time.
    fs::path target = given;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return fs::weakly_canonical(target, ec);
}

// Locks the temporary file for this writer, so that two writers never share it.
int OpenTemporary(const std::string& temp, int& fd) {
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return errno;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
        ::close(fd);
        fd = -1;
        return error;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
        const int error = errno ? errno : EINVAL;
        ::close(fd);
        fd = -1;
        return error;
    }
    return 0;
}

} // namespace

int WriteAllBytes(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0 ? EIO : errno;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

std::string ReplaceTempPath(const std::string& path) { return ResolvedTarget(path).string() + std::string(ReplaceTempSuffix); }

int ReplaceFileWith(const std::string& path, const TContentWriter& write, TReplaceOptions options) {
    const fs::path target = ResolvedTarget(path);
    mode_t mode;
    struct stat st;
    const bool exists = ::stat(target.c_str(), &st) == 0;
    TFd old(exists && options.lockOld ? ::open(target.c_str(), O_RDONLY | O_CLOEXEC) : -1);
    if (exists) {
        mode = st.st_mode & 07777;
        if (options.makeWritable) mode |= S_IWUSR;
        if (options.lockOld) {
            if (old.get() < 0) return errno;
            if (::flock(old.get(), LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const std::string temp = target.string() + std::string(ReplaceTempSuffix);
    int raw = -1;
    if (const int error = OpenTemporary(temp, raw)) return error;
    TFd fd(raw);
    int error = ::fchmod(fd.get(), mode) != 0 ? errno : 0;
    if (!error) error = write(fd.get());
    if (!error && ::fsync(fd.get()) != 0) error = errno;
    // Renamed while still locked, so that no other writer can reuse the temporary file
    // between the last byte and the rename.
    if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error) ::unlink(temp.c_str());
    const int closeError = fd.close();
    return error ? error : closeError;
}

int ReplaceFile(const std::string& path, const void* data, std::size_t size, TReplaceOptions options) {
    return ReplaceFileWith(path, [&](int fd) { return WriteAllBytes(fd, data, size); }, options);
}

void RemoveStaleTemporary(const std::string& path) {
    const std::string temp = ReplaceTempPath(path);
    struct stat st;
    if (::lstat(temp.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    TFd fd(::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    // A writer at work holds its lock; only an abandoned file is ours to remove.
    if (fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(temp.c_str());
}

std::string WriteFailureReason(int error) {
    if (error == EWOULDBLOCK) return "The file is in use by another program.";
    return std::strerror(error);
}

void ReportWriteFailure(const std::string& path, const std::string& reason) {
    Host().MessageDlg("Unable to write the file " + path + std::string(CrLf) + reason,
                      TMsgDlgType::mtError, mbOK);
}
