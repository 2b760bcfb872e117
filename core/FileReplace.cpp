#include "FileReplace.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes all the bytes, going on after a partial write; false on an error.
bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

int ReplaceFile(const std::string& path, const void* data, std::size_t size, TTempName tempName) {
    namespace fs = std::filesystem;
    fs::path target = path;
    mode_t mode;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        std::error_code ec;
        target = fs::canonical(path, ec);
        if (ec) return ec.value();
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string temp = target.string() + (tempName == TTempName::Unique ? ".XXXXXX" : ".tmp");
    const int fd = tempName == TTempName::Unique ? ::mkstemp(temp.data())
                                                 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, data, size) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) ::unlink(temp.c_str());
    return error;
}
