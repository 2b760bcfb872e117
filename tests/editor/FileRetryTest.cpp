// The default trace held by another program: retries with the user interface running,
// the box after about 3 seconds, Retry and Abort; no other trace-file command meanwhile.
#include "TraceCommandsFixture.h"

#include "core/Host.h"
#include "core/SharedState.h"
#include "platform/Messages.h"
#include "tracefiles/FileHelpers.h"
#include "tracefiles/TraceDatabase.h"

#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another process holds the file exclusively for the given time.
pid_t HoldFile(const std::string& path, int milliseconds) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(path.c_str(), O_RDWR);
        ::flock(fd, LOCK_EX);
        const char c = 'x';
        (void)!::write(ready[1], &c, 1);
        ::usleep(static_cast<useconds_t>(milliseconds) * 1000);
        ::_exit(0);
    }
    char c = 0;
    (void)!::read(ready[0], &c, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return child;
}

TEST_F(TraceCommandsTest, HeldDefaultTraceIsRetriedThenAsked) {
    Start();
    Open(1);
    Open(2);
    Choose(1, true, "Settrace");
    const std::string path = folder.file("DefaultTrace.qkw");
    auto& m = TMessageService::Instance();

    // Abort: the slot stays as it was, and a Save begun while waiting does not run.
    pid_t holder = HoldFile(path, 6000);
    SharedState.TraceInputs[2][tf::TraceName] = "Untouched";
    bool blocked = false;
    QTimer::singleShot(500, [&] {
        blocked = !TraceFileCommandMayStart();
        Trigger(2, "Save1");
    });
    m.scriptedAnswers = {mrAbort};
    Boxes();
    QElapsedTimer clock;
    clock.start();
    Trigger(2, "Newtrace");
    EXPECT_GE(clock.elapsed(), 3000);
    EXPECT_TRUE(blocked);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Unable to open file " + path,
                                                 "Could not find defautl trace file.\r\nSet a trace as the default."}));
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(), "Untouched");
    EXPECT_EQ(std::filesystem::file_size(TraceFileState.TraceFilePath.str()), 0u); // nothing saved
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);

    // Retry once the other program has let go: the default trace loads.
    holder = HoldFile(path, 3600);
    m.scriptedAnswers = {mrRetry};
    Trigger(2, "Newtrace");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Unable to open file " + path});
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(),
              SharedState.TraceInputs[1][tf::TraceName].str());
    ::waitpid(holder, nullptr, 0);
}

} // namespace
