// Places the program cannot or must not write: read-only, locked, a folder in place
// of a file, a link leading out of the folder, a huge sparse database, and the
// temporary files a killed write leaves behind.
#include "TraceFilesFixture.h"

#include "core/FileReplace.h"
#include "tracefiles/MainInit.h"
#include "tracefiles/RestartFile.h"

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class UnwritablePlacesTest : public TraceFilesTest {
protected:
    static mode_t Mode(const std::string& path) {
        struct stat st;
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    std::string ReadOnlyMessage() const {
        return "The trace file " + DatabasePath() + "\r\nis read-only; nothing was changed.";
    }
};

TEST_F(UnwritablePlacesTest, AReadOnlyDatabaseIsReadAndRefusesEveryChange) {
    WriteDatabase({"Alpha", "Beta"});
    ::chmod(DatabasePath().c_str(), 0444);
    const auto before = ReadBytes("TraceDB.Dat");

    EXPECT_EQ(CheckTraceFile().Status, TTraceFileStatus::Sound);
    EXPECT_EQ(TraceFileState.TraceFileRecordCount, 2);
    OpenTraceCatalog();
    EXPECT_EQ(TraceFileState.TraceRecordNames, (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(LoadTrace(2, 2), TTraceFileStatus::Sound);
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(), "Beta");
    EXPECT_TRUE(TraceNameExists("alpha"));
    EXPECT_TRUE(host.messages.empty());

    // Each change says why it was refused and leaves the file as it was.
    const std::vector<std::pair<const char*, std::function<bool()>>> changes = {
        {"save", [] { return SaveTrace(2); }},
        {"delete", [] { TraceFileState.MarkedTraceRecords = {"000001"}; return DeleteMarkedTraces(); }},
        {"category", [] { return RenameTraceCategory("Hunting", "Other"); }},
        {"rename", [] { return RenameTraceRecord(1, "Gamma"); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        host.clear();
        EXPECT_FALSE(change());
        EXPECT_EQ(host.lastText(), ReadOnlyMessage());
        EXPECT_EQ(ReadBytes("TraceDB.Dat"), before);
        EXPECT_EQ(Mode(DatabasePath()), 0444u);
    }
}

TEST_F(UnwritablePlacesTest, ADatabaseHeldByAnotherProgramIsLeftAlone) {
    WriteDatabase({"Alpha", "Beta"});
    const auto before = ReadBytes("TraceDB.Dat");
    HeldFile held(DatabasePath());
    FillTrace(1, "Gamma");
    EXPECT_FALSE(SaveTrace(1));
    TraceFileState.MarkedTraceRecords = {"000001"};
    EXPECT_FALSE(DeleteMarkedTraces());
    EXPECT_EQ(host.lastText(), "The trace file " + DatabasePath() + "\r\nis of incorrect formate or length.");
    EXPECT_EQ(ReadBytes("TraceDB.Dat"), before);
}

TEST_F(UnwritablePlacesTest, AFolderInPlaceOfTheDatabase) {
    fs::create_directory(DatabasePath());
    EXPECT_EQ(CheckTraceFile().Status, TTraceFileStatus::Invalid);
    EXPECT_EQ(host.lastText(), "The trace file " + DatabasePath() + "\r\nis a folder, not a file.");
    FillTrace(1, "Alpha");
    EXPECT_FALSE(SaveTrace(1));
    EXPECT_TRUE(fs::is_directory(DatabasePath()));

    // The default database cannot be created where a folder has its name.
    host.clear();
    TraceFileState.TraceFilePath = dir.file("gone.dat");
    EXPECT_FALSE(EnsureTraceFile());
    EXPECT_EQ(host.lastText(), "Unable to create the trace file " + DatabasePath() + "\r\nIs a directory");
    EXPECT_TRUE(fs::is_empty(DatabasePath()));
}

TEST_F(UnwritablePlacesTest, FailedRestartWritesSayWhereAndWhyAndChangeNothing) {
    fs::create_directory(dir.file("Restart.Qkw"));
    EXPECT_FALSE(WriteRestartFile(""));
    EXPECT_EQ(host.lastText(), "Unable to write the file " + dir.file("Restart.Qkw") + "\r\nIs a directory");
    fs::remove(dir.file("Restart.Qkw"));

    // A read-only restart file whose write fails keeps its content and its mode.
    WriteRestartFile("");
    const auto before = ReadBytes("Restart.Qkw");
    ::chmod(dir.file("Restart.Qkw").c_str(), 0444);
    SharedState.TraceInputs[1][tf::TraceName] = "Changed";
    fs::create_directory(dir.file("Restart.Qkw") + std::string(ReplaceTempSuffix));
    host.clear();
    EXPECT_FALSE(WriteRestartFile(""));
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(ReadBytes("Restart.Qkw"), before);
    EXPECT_EQ(Mode(dir.file("Restart.Qkw")), 0444u);

    // Held by another program: refused with the reason.
    fs::remove(dir.file("Restart.Qkw") + std::string(ReplaceTempSuffix));
    HeldFile held(dir.file("Restart.Qkw"));
    EXPECT_FALSE(WriteRestartFile(""));
    EXPECT_EQ(host.lastText(),
              "Unable to write the file " + dir.file("Restart.Qkw") + "\r\nThe file is in use by another program.");
    EXPECT_EQ(ReadBytes("Restart.Qkw"), before);
}

TEST_F(UnwritablePlacesTest, ADatabaseLinkedFromOutsideIsWrittenThroughTheLink) {
    TempFolder outside;
    WriteDatabase({"Alpha", "Beta", "Gamma"});
    fs::rename(DatabasePath(), outside.file("real.dat"));
    const std::string link = dir.file("linked.dat");
    fs::create_symlink(outside.file("real.dat"), link);
    TraceFileState.TraceFilePath = link;

    FillTrace(1, "Delta");
    EXPECT_TRUE(SaveTrace(1));
    TraceFileState.MarkedTraceRecords = {"000002"};
    EXPECT_TRUE(DeleteMarkedTraces());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::file_size(outside.file("real.dat")), 3u * 1024);
    BuildRecordLists();
    EXPECT_EQ(TraceFileState.TraceRecordNames, (std::vector<std::string>{"Alpha", "Delta", "Gamma"}));
    // Nothing but the link's file changed: no file was left beside the link or beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), fs::directory_iterator()), 1);
}

TEST_F(UnwritablePlacesTest, AHugeSparseDatabaseIsHandledAsAStream) {
    // 2 GB of zero records with one valid record at the end, as a damaged file can be.
    constexpr long records = 2L * 1024 * 1024;
    FillTrace(1, "Last");
    PackTraceRecord(1);
    {
        const int fd = ::open(DatabasePath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, TraceRecordState.TraceRecordBuf.data(), 1024, (records - 1) * 1024), 1024);
        ::close(fd);
    }
    OpenTraceCatalog();
    EXPECT_EQ(TraceFileState.TraceFileRecordCount, records);
    EXPECT_EQ(TraceFileState.TraceCategoryList, (std::vector<std::string>{" *All Categories*", " *Blank*", "Hunting"}));
    EXPECT_TRUE(TraceFileState.TraceRecordNames.empty());
    EXPECT_TRUE(TraceNameExists("Last"));

    // Deleting the first record moves the last one into its place; the file stays sparse.
    TraceFileState.MarkedTraceRecords = {"1"};
    EXPECT_TRUE(DeleteMarkedTraces());
    EXPECT_EQ(TraceFileState.TraceFileRecordCount, records - 1);
    EXPECT_EQ(fs::file_size(DatabasePath()), static_cast<std::uintmax_t>(records - 1) * 1024);
    struct stat st;
    ::stat(DatabasePath().c_str(), &st);
    EXPECT_LT(st.st_blocks * 512, 1024 * 1024);
    char head[6] = {};
    const int fd = ::open(DatabasePath().c_str(), O_RDONLY);
    EXPECT_EQ(::pread(fd, head, 5, 1), 5);
    ::close(fd);
    EXPECT_STREQ(head, "\x04Last");
    EXPECT_FALSE(host.busyCaptions.empty());
    EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(UnwritablePlacesTest, StartUpRemovesOnlyOurOwnStaleTemporaries) {
    const std::string suffix(ReplaceTempSuffix);
    const std::vector<std::string> stale = {"Restart.Qkw" + suffix, "ClickUnits.ini" + suffix,
                                            "CustomDragFunctions.ini" + suffix, "DefaultTrace.qkw" + suffix,
                                            "TraceDB.Dat" + suffix};
    for (const auto& name : stale) dir.write(name, "cut");
    dir.write("Restart.Qkw.tmp", "not ours");
    dir.write("notes.quillmark.txt", "not ours");
    InitProgram(dir.folder());
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir.file(name))) << name;
    EXPECT_TRUE(fs::exists(dir.file("Restart.Qkw.tmp")));
    EXPECT_TRUE(fs::exists(dir.file("notes.quillmark.txt")));
}

} // namespace
