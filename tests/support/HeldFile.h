#pragma once
// A file held the way another program holds it, for the tests of files the program must
// leave alone: open and locked exclusively until the end of the scope or the release.
#include <string>

class HeldFile {
public:
    explicit HeldFile(const std::string& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    void Release();

private:
    int fd_ = -1;
};
