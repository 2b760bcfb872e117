// The trace window's File menu through the widgets: saving into the trace database,
// loading through the catalog, the default trace.
#include "TraceCommandsFixture.h"

#include "core/DragTables.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "support/ControlByName.h"
#include "support/FileSizeLimit.h"
#include "support/HeldFile.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceRecord.h"
#include "tracefiles/ui/RenameTrace.h"
#include "tracefiles/ui/TraceCatalog.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/stat.h>

namespace {

TEST_F(TraceCommandsTest, SavedTraceLoadsIntoAnotherWindowFieldByField) {
    Start();
    TraceFileState.TraceFilePath = folder.file("missing.dat"); // a new database is made at the default path
    Open(1);
    Open(2);
    const std::vector<std::pair<int, std::string>> typed = {
        {1, "Round trip"}, {3, "0.391"}, {4, "3010"},  {6, "300"},  {7, "8.0"},    {8, "140.0"}, {9, "1200"},
        {10, "44"},        {11, "28.80"}, {12, "35"}, {13, "12"},  {14, "10:00"}, {15, "4"},    {16, "1.90"},
        {17, "Deer"},      {19, "9.00"},  {20, "1.310"},
    };
    for (const auto& [n, text] : typed) Type(1, n, text, n == 1 ? 3 : 1);
    Choose(1, true, "Save1");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(TraceFileState.TraceFilePath.str(), folder.file("TraceDB.Dat"));
    CheckTraceFile();
    EXPECT_EQ(TraceFileState.TraceFileRecordCount, 1);

    AnswerDialog([](QDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Load Data For Trace 2");
        return LoadRecordNamed(d, "Round trip");
    });
    Choose(2, true, "Load1");
    for (int n = 1; n <= 23; ++n) EXPECT_EQ(TrimBlanks(EditText(2, n)), TrimBlanks(EditText(1, n))) << "edit " << n;
    EXPECT_EQ(SharedState.TraceInputs[2][tf::MuzzleVel].str(), "3010");
    EXPECT_EQ(SharedState.TraceNeedsRecalc[2], 1);
}

TEST_F(TraceCommandsTest, SaveNeedsANameAndAsksBeforeOverwriting) {
    Start();
    Open(1);
    Type(1, 1, "   ", 3);
    Choose(1, true, "Save1");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Can not save a trace that does not\r\nhave a name.  Give the tarce a name."});
    EXPECT_EQ(std::filesystem::file_size(TraceFileState.TraceFilePath.str()), 0u);

    Type(1, 1, "Twice", 3);
    Choose(1, true, "Save1");
    Type(1, 4, "2999");
    auto& m = TMessageService::Instance();
    m.scriptedAnswers = {mrNo};
    Choose(1, true, "Save1");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Trace already exists; overwrite it?"});
    LoadTrace(0, 1);
    EXPECT_EQ(SharedState.TraceInputs[0][tf::MuzzleVel].str(), "2650");
    m.scriptedAnswers = {mrYes};
    Choose(1, true, "Save1");
    CheckTraceFile();
    EXPECT_EQ(TraceFileState.TraceFileRecordCount, 1);
    LoadTrace(0, 1);
    EXPECT_EQ(SharedState.TraceInputs[0][tf::MuzzleVel].str(), "2999");
}

TEST_F(TraceCommandsTest, NewLoadsTheDefaultTraceOnceOneIsSet) {
    Start();
    Open(1);
    Open(2);
    Choose(2, true, "Newtrace");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Could not find defautl trace file.\r\nSet a trace as the default."});
    EXPECT_EQ(EditText(2, 1), "308 Win 168");

    Type(1, 1, "My default", 3);
    Type(1, 4, "2777");
    Choose(1, true, "Settrace");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Current Trace saved as the New (default trace)"});
    EXPECT_EQ(std::filesystem::file_size(folder.file("DefaultTrace.qkw")), 1024u);
    SharedState.TraceNeedsRecalc[2] = 0;
    Choose(2, true, "Newtrace");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(EditText(2, 1), "My default");
    EXPECT_EQ(EditText(2, 4), "2777");
    EXPECT_EQ(SharedState.TraceNeedsRecalc[2], 1);
}

// "Set current trace as default" on a full disk: a box names the failure, and New still
// loads the default trace set before.
TEST_F(TraceCommandsTest, SettingTheDefaultOnAFullDiskKeepsTheOldOne) {
    Start();
    Open(1);
    Type(1, 1, "Old default", 3);
    Choose(1, true, "Settrace");
    Boxes();
    const std::string path = folder.file("DefaultTrace.qkw");
    const std::string before = folder.read("DefaultTrace.qkw");
    Type(1, 1, "New default", 3);
    {
        FileSizeLimit full(512);
        Choose(1, true, "Settrace");
    }
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Unable to write the file " + path + "\r\nFile too large"});
    EXPECT_EQ(folder.read("DefaultTrace.qkw"), before);
    Choose(1, true, "Newtrace");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(EditText(1, 1), "Old default");
}

TEST_F(TraceCommandsTest, LoadedTraceWithAnUnregisteredTableTakesTheFirstOne) {
    Start();
    Open(1);
    SharedState.TraceInputs[0] = SharedState.TraceInputs[1];
    SharedState.TraceInputs[0][tf::TraceName] = "Odd table";
    SharedState.TraceInputs[0][tf::DragTableName] = "GX9";
    PackTraceRecord(0);
    {
        std::ofstream out(TraceFileState.TraceFilePath.str(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(TraceRecordState.TraceRecordBuf.data()), TraceRecordSize);
    }
    const std::string first = DragTableRegistry.DragTables[0].TableName;
    ApplyDragTableLimits(first);
    const float maxVelocity = SharedState.TraceFieldMax[fn::MuzzleVel],
                minVelocity = SharedState.TraceFieldMin[fn::MuzzleVel];
    ApplyDragTableLimits("G1");
    AnswerDialog([](QDialog& d) { return LoadRecordNamed(d, "Odd table"); });
    Choose(1, true, "Load1");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"The GX9 drag table was not in the\r\nprogram directory at startup.  The " +
                                                first + "\r\ndrag table will be used instead."});
    EXPECT_EQ(SharedState.TraceInputs[1][tf::DragTableName].str(), first);
    EXPECT_EQ(ToAnsi(Control<QToolButton>(1, "SpeedButton3")->text()), Window(1).DragTable().FitDragTableCaption(first));
    EXPECT_EQ(SharedState.TraceFieldMax[fn::MuzzleVel], maxVelocity);
    EXPECT_EQ(SharedState.TraceFieldMin[fn::MuzzleVel], minVelocity);
}

TEST_F(TraceCommandsTest, ClosingTheCatalogStillRefreshesTheWindow) {
    Start();
    Open(1);
    SharedState.TraceInputs[1][tf::SightHeight] = "1.91";
    SharedState.TraceNeedsRecalc[1] = 0;
    Choose(1, true, "Load1"); // the catalog is closed unanswered
    EXPECT_EQ(EditText(1, fn::SightHeight), "1.91");
    EXPECT_EQ(SharedState.TraceNeedsRecalc[1], 1);
}

// A save into a database that cannot take it: the database's own box says what is wrong
// with it, then the save's box follows; a name the user keeps is no failure.
TEST_F(TraceCommandsTest, SaveTellsWhyTheDatabaseRefusedTheTrace) {
    Start();
    Open(1);
    Type(1, fn::TraceName, "Kept", 3);
    Choose(1, true, "Save1");
    ASSERT_TRUE(Boxes().empty());
    const std::string path = TraceFileState.TraceFilePath.str();
    ASSERT_EQ(path, folder.file("TraceDB.Dat"));
    const std::string good = folder.read("TraceDB.Dat");
    const std::string couldNot =
        "Could not save Trace.  Disk\r\nmay be write protected or full.\r\nOr the file may be set to read only.";
    const std::string format = "The trace file " + path + "\r\nis of incorrect formate or length.";
    enum class TDatabase { Sound, CutShort, ReadOnly, Held, DiskFull, NameKept };
    const struct {
        const char* what;
        TDatabase database;
        std::vector<std::string> boxes;
    } cases[] = {
        {"a sound database", TDatabase::Sound, {}},
        {"a database cut short", TDatabase::CutShort, {format, couldNot}},
        {"a read-only database", TDatabase::ReadOnly,
         {"The trace file " + path + "\r\nis read-only; nothing was changed.", couldNot}},
        {"a database held by another program", TDatabase::Held, {format, couldNot}},
        {"a full disk", TDatabase::DiskFull, {couldNot}},
        {"an existing name the user keeps", TDatabase::NameKept, {"Trace already exists; overwrite it?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        folder.write("TraceDB.Dat", good);
        std::string before = good;
        if (c.database == TDatabase::CutShort) folder.write("TraceDB.Dat", before = good.substr(0, 700));
        if (c.database == TDatabase::ReadOnly) ::chmod(path.c_str(), 0444);
        Type(1, fn::TraceName, c.database == TDatabase::NameKept ? "Kept" : "Another", 3);
        TMessageService::Instance().scriptedAnswers = {mrNo};
        {
            std::optional<HeldFile> held;
            if (c.database == TDatabase::Held) held.emplace(path);
            std::optional<FileSizeLimit> full;
            if (c.database == TDatabase::DiskFull) full.emplace(1536);
            Choose(1, true, "Save1");
        }
        EXPECT_EQ(Boxes(), c.boxes);
        if (c.database == TDatabase::Sound) {
            EXPECT_EQ(folder.read("TraceDB.Dat").size(), 2048u);
        } else if (c.database != TDatabase::DiskFull) {
            EXPECT_EQ(folder.read("TraceDB.Dat"), before);
        }
    }
}

// The catalog of a load shows the window's record again when it closes, also when it
// closes without a choice, unless its last read or change of the database failed: then
// the window shows what it showed before.
TEST_F(TraceCommandsTest, ALoadShowsNothingOfADatabaseThatFailed) {
    Start();
    Open(1);
    Type(1, fn::TraceName, "Stored", 3);
    Type(1, fn::SightHeight, "2.20");
    Choose(1, true, "Save1");
    ASSERT_TRUE(Boxes().empty());
    const std::string path = TraceFileState.TraceFilePath.str();
    const std::string good = folder.read("TraceDB.Dat");
    const std::string format = "The trace file " + path + "\r\nis of incorrect formate or length.";
    const std::string readOnly = "The trace file " + path + "\r\nis read-only; nothing was changed.";
    const auto cut = [this, good] { folder.write("TraceDB.Dat", good.substr(0, 700)); };
    const auto renameTo = [](const std::string& name) {
        return [name](QDialog& d) {
            auto& rename = dynamic_cast<TfrmRename&>(d);
            ::Control<QLineEdit>(rename, "EditName")->setText(QString::fromStdString(name));
            ::Control<QPushButton>(rename, "bbnOK")->click();
            return rename.result();
        };
    };
    const auto close = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    const auto renameThenClose = [&](bool readOnlyFirst) {
        return [&, readOnlyFirst](QDialog& d) {
            auto& c = static_cast<TFrmTraceCatalog&>(d);
            if (readOnlyFirst) ::chmod(path.c_str(), 0444);
            c.SelectRecordItem(1);
            c.RenameSelectedClick();
            return close(d);
        };
    };
    enum TShown { Before, Memory, Record };
    const struct {
        const char* what;
        std::function<void()> first; // what happens to the database before the catalog opens
        std::vector<std::function<int(QDialog&)>> user;
        TShown shown;
        std::vector<std::string> boxes;
    } cases[] = {
        {"closed on a sound database", [] {}, {close}, Memory, {}},
        {"loaded from a sound database", [] {}, {[](QDialog& d) { return LoadRecordNamed(d, "Stored"); }}, Record, {}},
        {"closed on a database cut short", cut, {close}, Before, {format}},
        {"loaded from a database cut short after the list was read", [] {},
         {[cut](QDialog& d) {
             cut();
             return LoadRecordNamed(d, "Stored");
         }},
         Before, {format}},
        {"closed after a rename", [] {}, {renameThenClose(false), renameTo("Renamed")}, Memory, {}},
        {"closed after a rename the database refused", [] {}, {renameThenClose(true), renameTo("Refused")}, Before,
         {readOnly, "File access error.  Could not rename trace."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(path.c_str(), 0644);
        folder.write("TraceDB.Dat", good);
        c.first();
        Type(1, fn::SightHeight, "2.50");
        const std::string before = EditText(1, fn::SightHeight);
        SharedState.TraceInputs[1][tf::SightHeight] = "1.91";
        AnswerDialogs(c.user);
        Choose(1, true, "Load1");
        EXPECT_EQ(Boxes(), c.boxes);
        const std::string shown[] = {before, "1.91", "2.20"};
        EXPECT_EQ(EditText(1, fn::SightHeight), shown[c.shown]);
    }
}

// The frame's Project menu and the trace windows' File menus have items of the same names
// ("Save1", "Load1"): the Project menu opened and closed with every trace window open
// leaves each window's own Save saving, and the project's Save and Clear follow the
// project whose file exists.
TEST_F(TraceCommandsTest, TheProjectMenuLeavesEveryTraceWindowsSaveWorking) {
    Start();
    TraceFileState.TraceFilePath = folder.file("missing.dat");
    for (int t = 1; t <= 3; ++t) Open(t);
    auto* project = form->findChild<QMenu*>(QStringLiteral("Project1Menu"));
    ASSERT_NE(project, nullptr);
    const auto projectItem = [project](const char* name) {
        for (QAction* item : project->actions())
            if (item->objectName() == QLatin1String(name)) return item;
        return static_cast<QAction*>(nullptr);
    };
    const std::string path = folder.file("Desk.pjqk");
    SetModalHandler([&path](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
        return static_cast<int>(QDialog::Accepted);
    });
    projectItem("Saveas1")->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));

    project->popup(QPoint(0, 0));
    EXPECT_TRUE(projectItem("Save1")->isEnabled());
    EXPECT_TRUE(projectItem("Clear1")->isEnabled());
    project->hide();
    for (int t = 1; t <= 3; ++t) {
        Type(t, 1, "Saved " + std::to_string(t), 3);
        Choose(t, true, "Save1");
    }
    EXPECT_TRUE(Boxes().empty());
    CheckTraceFile();
    ASSERT_EQ(TraceFileState.TraceFileRecordCount, 3);
    for (int k = 1; k <= 3; ++k) {
        LoadTrace(0, k);
        EXPECT_EQ(SharedState.TraceInputs[0][tf::TraceName].str(), "Saved " + std::to_string(k));
    }
}

} // namespace
