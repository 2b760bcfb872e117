// The restart and project files: any file read as "Restart.Qkw" and as a project, with
// the defaults, the migrations of every version the file may name, the checks of the
// restored traces and the creation of a missing trace database.
#include "FuzzProgram.h"

#include "tracefiles/RestartFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzProgram();
    WriteFuzzFile("Restart.Qkw", data, size);
    std::string version;
    ReadRestartVersion(FuzzFolder() + "Restart.Qkw", version);
    ReadRestartFile(std::string());
    StartFuzzProgram();
    ReadRestartFile(FuzzFolder() + "Restart.Qkw");
    return 0;
}
