// Chooses the current trace database and falls back to the previous one.
#include "TraceFileChoice.h"

#include "TraceDatabase.h"

#include "core/Constants.h"
#include "core/Host.h"
#include "core/TextFiles.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Creates an empty file (or empties an existing one) and closes it at once.
void CreateEmptyFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) ::close(fd);
}

} // namespace

void SetTraceFilePath(const std::string& path) {
    const std::string crlf(CrLf);
    if (path.size() > ShortString<124>::Capacity) {
        Host().MessageDlg("Drive:\\Path\\File name length is " + std::to_string(path.size()) + " characters, which" +
                              crlf + "is too long.  The maximum length is 124 characters.",
                          TMsgDlgType::mtWarning, mbOK);
        return;
    }
    TraceFileState.TraceFilePath = path;
    if (!PathExists(path)) CreateEmptyFile(path);
    if (!PathExists(path)) {
        Host().MessageDlg("Could not create " + path, TMsgDlgType::mtWarning, mbOK);
        TraceFileState.TraceFilePath = TraceFileState.PrevTraceFilePath;
        return;
    }
    KeepCheckedTraceFile();
}

void KeepCheckedTraceFile() {
    // A previous database that fails too is left with no records, as its check leaves it.
    if (CheckTraceFile().Status == TTraceFileStatus::Invalid) {
        TraceFileState.TraceFilePath = TraceFileState.PrevTraceFilePath;
        CheckTraceFile();
    }
    BuildTraceLists();
}
