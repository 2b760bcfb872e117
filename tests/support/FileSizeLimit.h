#pragma once
// A full disk for the tests, without a small file system to fill: the size of files this
// process may write is limited, so that a write past it fails as on a full disk.

class FileSizeLimit {
public:
    // Files may hold at most `bytes` until the end of the scope.
    explicit FileSizeLimit(long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long old_ = 0;
};
