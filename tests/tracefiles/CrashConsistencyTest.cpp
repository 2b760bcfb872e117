// A save must survive a kill at any moment: a child process saves traces into a
// database, deletes records, rewrites "Restart.Qkw", a project, the default trace and
// both INI files in a loop, and is killed with SIGKILL at random moments. After every
// kill each file holds a whole old or new content, never a cut or mixed one, and the
// next start leaves no temporary file behind. QUILLMARK_CRASH_ROUNDS sets the number
// of kills (200 for the long run; fewer by default, as in CI).
#include "TraceFilesFixture.h"

#include "core/FileReplace.h"
#include "core/ProfileIni.h"
#include "core/SettingsIni.h"
#include "tracefiles/DefaultTrace.h"
#include "tracefiles/MainInit.h"
#include "tracefiles/RecordBytes.h"
#include "tracefiles/RestartFile.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int LegendOffset = 190;

class CrashConsistencyTest : public TraceFilesTest {
protected:
    std::string Project() const { return dir.file("Project.pjqk"); }

    // One generation of every file, each naming the generation g throughout.
    void WriteGeneration(int g) {
        const std::string gen = "gen " + std::to_string(g);
        for (int s = 1; s <= 3; ++s)
            SharedState.TraceLegends[static_cast<std::size_t>(s)] = gen;
        WriteRestartFile("");
        WriteRestartFile(Project());
        SharedState.TraceInputs[1][tf::TraceName] = "R" + std::to_string(g % 7);
        SaveTrace(1);
        if (g % 3 == 0) {
            TraceFileState.MarkedTraceRecords = {"1"};
            DeleteMarkedTraces();
        }
        SaveDefaultTrace(1);
        ClickUnitsIni.CustSightUnits[0] = {"A", "Unit A", gen, 0.5, 2.0, '.', 10, true};
        ClickUnitsIni.CustSightUnits[1] = {"B", "Unit B", gen, 0.25, 4.0, '.', 11, true};
        ClickUnitsIni.CustSightUnitLast = 1;
        ClickUnitsIni.CustSightSymbol = "A";
        WriteClickUnits();
        DragFunctionsIni.CustomDragActive = g % 2 == 1;
        DragFunctionsIni.CustomDragFolders[2].Folder = "/gen/" + std::to_string(g) + "/";
        WriteCustomDragFunctions();
    }

    // The generation a record was packed in, -1 when the record is not whole.
    static int RecordGeneration(const std::uint8_t* record) {
        if (record[35] != 4 || std::memcmp(record + 36, "QKW1", 4) != 0) return -1;
        if (record[779] != 5 || std::memcmp(record + 780, "V65OK", 5) != 0 || record[1023] != '.') return -1;
        const std::string legend = rec::GetText(record, LegendOffset, 50);
        if (legend.rfind("gen ", 0) != 0) return -1;
        return std::atoi(legend.c_str() + 4);
    }

    // A restart or project file: whole, and all three traces of one generation.
    void ExpectWholeRestart(const std::string& name) {
        const auto bytes = ReadBytes(name);
        ASSERT_EQ(bytes.size(), 4096u) << name;
        const int g = RecordGeneration(bytes.data());
        EXPECT_GE(g, 0) << name;
        for (int s = 1; s < 3; ++s) EXPECT_EQ(RecordGeneration(bytes.data() + 1024 * s), g) << name << " mixed";
        EXPECT_EQ(rec::GetText(bytes.data() + RestartSettingsOffset, 243, 7), "6.8.3") << name;
    }

    void ExpectWholeDatabase() {
        const auto bytes = ReadBytes("TraceDB.Dat");
        ASSERT_EQ(bytes.size() % 1024, 0u);
        for (std::size_t at = 0; at < bytes.size(); at += 1024) {
            const int g = RecordGeneration(bytes.data() + at);
            ASSERT_GE(g, 0) << "record " << at / 1024 + 1;
            // The name and the legend were written together.
            EXPECT_EQ(rec::GetText(bytes.data() + at, trec::Name, 20), "R" + std::to_string(g % 7));
        }
    }

    void ExpectWholeSettings() {
        TProfileIni click, drag;
        ASSERT_TRUE(click.Load(dir.file("ClickUnits.ini")));
        EXPECT_EQ(click.SectionNames(), (std::vector<std::string>{"Last Selected Symbol", "A", "B"}));
        EXPECT_EQ(click.ReadString("A", "Description", "x"), click.ReadString("B", "Description", "y"));
        EXPECT_EQ(click.ReadString("B", "Show", ""), "YES");
        ASSERT_TRUE(drag.Load(dir.file("CustomDragFunctions.ini")));
        const std::string folder = drag.ReadString("Custom Drag Functions", "folder2", "");
        ASSERT_EQ(folder.rfind("/gen/", 0), 0u) << folder;
        const int g = std::atoi(folder.c_str() + 5);
        EXPECT_EQ(drag.ReadString("Custom Drag Functions", "active", ""), g % 2 == 1 ? "True" : "false");
    }

    std::vector<std::string> Temporaries() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(ReplaceTempSuffix) != std::string::npos) found.push_back(name);
        }
        return found;
    }
};

TEST_F(CrashConsistencyTest, EveryFileIsWholeAfterAKillAtAnyMoment) {
    const char* env = std::getenv("QUILLMARK_CRASH_ROUNDS");
    const int rounds = env ? std::max(1, std::atoi(env)) : 25;
    std::mt19937 random(20261216);
    SetDefaultSettings();
    WriteBytes("TraceDB.Dat", {});
    WriteGeneration(0);
    int g = 1, temporariesSeen = 0, filesChecked = 0;
    for (int round = 0; round < rounds; ++round) {
        const int first = g;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = first;; ++k) WriteGeneration(k);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 40000)(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        g += 1000; // the next child's generations are new ones

        SCOPED_TRACE("round " + std::to_string(round));
        ExpectWholeRestart("Restart.Qkw");
        ExpectWholeRestart("Project.pjqk");
        ExpectWholeDatabase();
        const auto defaultTrace = ReadBytes(DefaultTraceFileName);
        ASSERT_EQ(defaultTrace.size(), 1024u);
        EXPECT_GE(RecordGeneration(defaultTrace.data()), 0);
        ExpectWholeSettings();
        filesChecked += 6;
        if (HasFailure()) return;

        // The next start removes what a killed write left, and reads every file.
        temporariesSeen += static_cast<int>(Temporaries().size());
        InitProgram(dir.folder());
        ReadRestartFile(Project());
        EXPECT_TRUE(Temporaries().empty());
        EXPECT_EQ(TraceFileState.TraceFilePath.str(), DatabasePath());
        EXPECT_EQ(CheckTraceFile().Status, TTraceFileStatus::Sound);
    }
    std::printf("%d kills, %d files checked, 0 damaged, %d temporary files left by killed writes and removed\n",
                rounds, filesChecked, temporariesSeen);
}

} // namespace
