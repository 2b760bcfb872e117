// Writes the restart file "Restart.Qkw" of a new installation into the program folder:
// the defaults, as a first start would leave them, so that a new user's first start
// reads a sound file instead of reporting a missing one. A restart file already in the
// folder holds the user's traces and settings and is left untouched.
//
// Usage: make_restart_file <program folder>
#include "core/SharedState.h"
#include "tracefiles/RestartFile.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    if (folder.empty() || folder.back() != '/') folder += '/';
    SharedState.ProgramFolder = folder;
    if (!WriteDefaultRestartFile()) {
        std::fprintf(stderr, "%s: could not write %sRestart.Qkw\n", argv[0], folder.c_str());
        return 1;
    }
    return 0;
}
