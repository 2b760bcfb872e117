// The lock of HeldFile.h: flock, as the program's own exclusive opens take it.
#include "HeldFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

HeldFile::HeldFile(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0) ADD_FAILURE() << "cannot hold " << path;
}
HeldFile::~HeldFile() { Release(); }
void HeldFile::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
