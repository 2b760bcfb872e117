// The write limit of FileSizeLimit.h: RLIMIT_FSIZE, with the signal it raises ignored so
// that the write fails with an error instead of ending the process.
#include "FileSizeLimit.h"

#include <csignal>
#include <sys/resource.h>

FileSizeLimit::FileSizeLimit(long bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim;
    ::getrlimit(RLIMIT_FSIZE, &lim);
    old_ = lim.rlim_cur;
    lim.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit lim;
    ::getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = old_;
    ::setrlimit(RLIMIT_FSIZE, &lim);
}
