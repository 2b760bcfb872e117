// The trace window's File menu through the widgets: saving into the trace database,
// loading through the catalog, the default trace.
#include "TraceCommandsFixture.h"

#include "core/DragTables.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "support/FileSizeLimit.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceRecord.h"
#include "tracefiles/ui/TraceCatalog.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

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
