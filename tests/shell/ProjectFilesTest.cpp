// The Project submenu: saving, clearing and loading a project with its desktop, the
// oldest version that loads, and what a failed save or a bad trace database leaves.
#include "ShellFixture.h"

#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "platform/ShowModal.h"
#include "shell/WindowBounds.h"
#include "support/HeldFile.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/TraceDatabase.h"

#include <QAction>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

class ProjectFilesTest : public ShellTest {
protected:
    // The next file dialog is confirmed with this path.
    void ChooseFile(const std::string& path) {
        SetModalHandler([this, path](QDialog& d) {
            dialogs.push_back(d.objectName().toStdString());
            auto& fd = static_cast<QFileDialog&>(d);
            dialogFolders.push_back(fd.directory().absolutePath().toStdString());
            fd.selectFile(QString::fromStdString(path));
            return static_cast<int>(QDialog::Accepted);
        });
    }
    void OpenSubmenu() { form->findChild<QMenu*>(QStringLiteral("Project1Menu"))->aboutToShow(); }
    std::string Project() const { return folder.file("Projects/Desk.pjqk"); }
    std::vector<std::string> dialogFolders;
};

void ExpectBounds(const TPlacement& b, const TPlacement& e) {
    EXPECT_EQ(std::tie(b.Left, b.Top, b.Width, b.Height), std::tie(e.Left, e.Top, e.Width, e.Height));
}

TEST_F(ProjectFilesTest, SavedClearedAndLoadedDesktopComesBack) {
    std::filesystem::create_directory(folder.file("Projects"));
    Start();
    RegisterRecordingViews();
    DesktopSettings.AutoRestoreDesktop = false;
    form->Trace11Click();
    form->Trace21Click();
    form->ReportTraces1Click();
    const TPlacement trace1{5, 4, 214, 414}, trace2{300, 20, 230, 400}, report{60, 120, 420, 280};
    SetBounds(TraceForms[1]->Window(), trace1);
    SetBounds(TraceForms[2]->Window(), trace2);
    SetBounds(form->View(TViewId::Report)->Window(), report);
    SharedState.TraceInputs[2][tf::TraceName] = "Project trace";

    OpenSubmenu();
    EXPECT_FALSE(Item("Save1")->isEnabled());
    ChooseFile(Project());
    Item("Saveas1")->trigger();
    EXPECT_EQ(dialogFolders.back() + "/", folder.file("Projects") + "/"); // proposed in "Projects/"
    ASSERT_TRUE(std::filesystem::exists(Project()));
    EXPECT_EQ(SharedState.ProjectFileName, "Desk.pjqk");
    EXPECT_NE(form->windowTitle().toStdString().find("Desk.pjqk"), std::string::npos);
    OpenSubmenu();
    EXPECT_TRUE(Item("Save1")->isEnabled());
    Item("Clear1")->trigger();
    EXPECT_TRUE(SharedState.ProjectFileName.empty());
    EXPECT_EQ(form->windowTitle().toStdString().find("Desk.pjqk"), std::string::npos);

    // Change the desktop, then load the project back.
    TraceForms[2]->CloseTrace();
    form->ReportTraces1Click();
    SetBounds(TraceForms[1]->Window(), {100, 100, 200, 300});
    SharedState.TraceInputs[2][tf::TraceName] = "Changed";
    // A coefficient choice kept for the run ends with it: the project asks again.
    ViewState.AskBcOption = false;
    ViewState.SessionBcChoice = bcG7;
    ChooseFile(Project());
    Item("Load1")->trigger();
    EXPECT_TRUE(ViewState.AskBcOption);
    EXPECT_EQ(ViewState.SessionBcChoice, bcG1);
    EXPECT_EQ(SharedState.ProjectFileName, "Desk.pjqk");
    EXPECT_TRUE(DesktopSettings.AutoRestoreDesktop);
    EXPECT_TRUE(Item("Autorestoredesktop1")->isChecked());
    ASSERT_TRUE(SharedState.TraceActive[1] && SharedState.TraceActive[2]);
    EXPECT_FALSE(SharedState.TraceActive[3]);
    ExpectBounds(BoundsOf(TraceForms[1]->Window()), trace1);
    ExpectBounds(BoundsOf(TraceForms[2]->Window()), trace2);
    ASSERT_TRUE(form->ViewIsOpen(TViewId::Report));
    ExpectBounds(ViewState.ReportPlacement, report); // the view places itself from its record
    EXPECT_EQ(WindowStateCode(form->View(TViewId::Report)->Window()), 1);
    EXPECT_EQ(SharedState.TraceInputs[2][tf::TraceName].str(), "Project trace");
}

// The version text lies in the settings record after the three traces: a project of the
// oldest version that loads is loaded, one just older is refused and closes nothing.
TEST_F(ProjectFilesTest, ProjectOlderThanTheOldestLoadableIsRefused) {
    Start();
    const struct {
        const char* version;
        bool loads;
    } cases[] = {{"6.6.5", false}, {"6.6.9", false}, {"6.7.0", true}, {"6.8.3", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        if (SharedState.TraceActive[1]) TraceForms[1]->CloseTrace();
        SharedState.TraceInputs[1][tf::TraceName] = "In the project";
        std::string message;
        ASSERT_TRUE(form->ProjectFiles().SaveProject(folder.file("Old.pjqk"), message));
        const std::string path = folder.file("Old.pjqk");
        std::string bytes = folder.read("Old.pjqk");
        bytes.replace(3072 + 243, 6, "\x05" + std::string(c.version));
        folder.write("Old.pjqk", bytes);
        SharedState.ProjectFileName.clear();
        Messages().shownTexts.clear();
        form->Trace11Click();
        SharedState.TraceInputs[1][tf::TraceName] = "Before the load";
        ChooseFile(path);
        Item("Load1")->trigger();
        EXPECT_EQ(CountShown("Could not load project file.  File may be corrupt or wrong version.\r\nFile Version: " +
                             std::string(c.version)),
                  c.loads ? 0 : 1);
        EXPECT_EQ(SharedState.ProjectFileName, c.loads ? "Old.pjqk" : "");
        if (c.loads) {
            EXPECT_FALSE(SharedState.TraceActive[1]); // the project's desktop has no trace window
            EXPECT_EQ(SharedState.TraceInputs[1][tf::TraceName].str(), "In the project");
        } else {
            EXPECT_TRUE(SharedState.TraceActive[1]); // nothing was closed
            EXPECT_EQ(SharedState.TraceInputs[1][tf::TraceName].str(), "Before the load");
        }
    }
    // A missing file is forgotten without a word.
    Messages().shownTexts.clear();
    ChooseFile(folder.file("Gone.pjqk"));
    Item("Load1")->trigger();
    EXPECT_TRUE(SharedState.ProjectFileName.empty());
    EXPECT_TRUE(Messages().shownTexts.empty());
}

// Save and Clear follow a project whose file exists, however short its name.
TEST_F(ProjectFilesTest, AProjectOfAShortNameEnablesSaveAndClear) {
    Start();
    for (const char* name : {"A.pjqk", "Desk.pjqk"}) {
        SCOPED_TRACE(name);
        ChooseFile(folder.file(name));
        Item("Saveas1")->trigger();
        ASSERT_EQ(SharedState.ProjectFileName, name);
        OpenSubmenu();
        EXPECT_TRUE(Item("Save1")->isEnabled());
        EXPECT_TRUE(Item("Clear1")->isEnabled());
        std::filesystem::remove(folder.file(name));
        OpenSubmenu();
        EXPECT_FALSE(Item("Save1")->isEnabled());
        EXPECT_FALSE(Item("Clear1")->isEnabled());
    }
}

TEST_F(ProjectFilesTest, PlacementsAreCorrectedAgainstAMainWindow800Wide) {
    Start();
    RegisterRecordingViews();
    form->Desktop().FrameDefault1Click();
    SetBounds(form.get(), {0, 0, 800, 600});
    form->Trace11Click();
    form->ReportTraces1Click();
    form->ExamineTraces1Click();
    form->GraphTraces3Click();
    SetBounds(form->View(TViewId::Report)->Window(), {770, 40, 400, 300});
    SetBounds(form->View(TViewId::Examine)->Window(), {765, 45, 500, 40});
    viewLog.clear();
    std::string message;
    ASSERT_TRUE(form->ProjectFiles().SaveProject(folder.file("Wide.pjqk"), message));
    EXPECT_EQ(ViewState.ReportPlacement.Left, 20);        // beyond 800 - 40
    EXPECT_EQ(ViewSettings.ExaminePlacement.Left, 765);   // within 800 - 30
    EXPECT_EQ(ViewSettings.ExaminePlacement.Height, 200); // below 60
    EXPECT_TRUE(DesktopSettings.ViewWasOpen[4] && DesktopSettings.ViewWasOpen[2]);
    EXPECT_EQ(DesktopSettings.MainWindowState, 1);
    // The views that keep their own settings store them, and nothing closes.
    EXPECT_EQ(viewLog, std::vector<std::string>{"View4 SaveSettings"});
    EXPECT_TRUE(form->ViewIsOpen(TViewId::GraphPlus));

    EXPECT_FALSE(form->ProjectFiles().SaveProject("a/b", message));
    EXPECT_EQ(message, "Invalid file path\\name:  \"a/b\"");
}

TEST_F(ProjectFilesTest, FailedSaveAsKeepsTheCurrentProject) {
    Start();
    std::string message;
    ASSERT_TRUE(form->ProjectFiles().SaveProject(folder.file("Kept.pjqk"), message));
    SharedState.ProjectFolder = folder.folder();
    SharedState.ProjectFileName = "Kept.pjqk";
    ChooseFile(folder.file("missing-folder/New.pjqk"));
    Item("Saveas1")->trigger();
    EXPECT_EQ(CountShown("Encountered an error saving project file."), 1);
    EXPECT_EQ(SharedState.ProjectFolder, folder.folder());
    EXPECT_EQ(SharedState.ProjectFileName, "Kept.pjqk");
    EXPECT_NE(form->windowTitle().toStdString().find("Kept.pjqk"), std::string::npos);
}

// "Save as..." on a place that takes no project file: the write's box says why, the
// project's box follows, and no file is left there.
TEST_F(ProjectFilesTest, SaveAsTellsWhyTheProjectFileWasNotWritten) {
    Start();
    const std::string encountered = "Encountered an error saving project file.";
    enum class TPlace { New, MissingFolder, Held, Folder };
    const struct {
        const char* what;
        TPlace place;
        std::string reason; // the write's, after the path
    } cases[] = {
        {"a new file", TPlace::New, ""},
        {"a folder that does not exist", TPlace::MissingFolder, "No such file or directory"},
        {"a file held by another program", TPlace::Held, "The file is in use by another program."},
        {"a folder of the project's name", TPlace::Folder, "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path =
            c.place == TPlace::MissingFolder ? folder.file("Gone/Desk.pjqk") : folder.file("Desk.pjqk");
        std::filesystem::remove_all(folder.file("Desk.pjqk"));
        if (c.place == TPlace::Folder) std::filesystem::create_directory(path);
        if (c.place == TPlace::Held) folder.write("Desk.pjqk", "held");
        std::optional<HeldFile> held;
        if (c.place == TPlace::Held) held.emplace(path);
        Messages().shownTexts.clear();
        ChooseFile(path);
        Item("Saveas1")->trigger();
        const std::vector<std::string> boxes =
            c.reason.empty() ? std::vector<std::string>{}
                             : std::vector<std::string>{"Unable to write the file " + path + "\r\n" + c.reason, encountered};
        EXPECT_EQ(Messages().shownTexts, boxes);
        EXPECT_EQ(std::filesystem::is_regular_file(path) && std::filesystem::file_size(path) == RestartFileSize,
                  c.place == TPlace::New);
    }
}

TEST_F(ProjectFilesTest, ProjectNamingABadTraceDatabaseKeepsThePreviousOne) {
    Start();
    const std::string good = TraceFileState.TraceFilePath.str();
    const std::string bad = folder.file("Bad.dat");
    folder.write("Bad.dat", "not a trace database");
    TraceFileState.TraceFilePath = bad;
    std::string message;
    ASSERT_TRUE(form->ProjectFiles().SaveProject(folder.file("Bad.pjqk"), message));
    TraceFileState.TraceFilePath = good;
    ChooseFile(folder.file("Bad.pjqk"));
    Item("Load1")->trigger();
    EXPECT_EQ(TraceFileState.TraceFilePath.str(), good);
    EXPECT_EQ(CountShown("The trace file " + bad + "\r\nis of incorrect formate or length."), 1);
    EXPECT_EQ(folder.read("Bad.dat"), "not a trace database");
}

// The frame's popup fits its items to the window it opens for, not to the active child:
// with the exploration view active, a right-click on the frame or on a label of a trace
// window (neither activates a window) still offers both commands.
TEST_F(ProjectFilesTest, ThePopupHidesItsItemsOnlyInsideTheExplorationView) {
    Start();
    RegisterRecordingViews();
    form->Trace11Click();
    form->ExploreTraces1Click();
    TViewForm* explore = form->View(TViewId::Explore);
    SetContextPopup(explore, form->SharedPopupMenu());
    form->MdiArea()->setActiveSubWindow(explore->Window());
    auto* label = new QLabel(QStringLiteral("Name:"), TraceForms[1]);
    label->show();
    struct Case {
        const char* where;
        std::function<void()> rightClick;
        bool shown;
    };
    const auto request = [](QWidget* w) { return [w] { emit w->customContextMenuRequested(QPoint(5, 5)); }; };
    const Case cases[] = {
        {"the frame", request(form->MdiArea()), true},
        {"a trace window's label",
         [label] {
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
             QApplication::sendEvent(label, &event);
         },
         true},
        {"the exploration view", request(explore), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Item("Updatedisplays1")->setVisible(!c.shown);
        c.rightClick();
        if (c.shown) {
            EXPECT_TRUE(form->SharedPopupMenu()->isVisible());
        }
        EXPECT_EQ(Item("Updatedisplays1")->isVisible(), c.shown);
        EXPECT_EQ(Item("Recalculate1")->isVisible(), c.shown);
        form->SharedPopupMenu()->hide();
        EXPECT_EQ(form->MdiArea()->activeSubWindow(), explore->Window());
    }
}

} // namespace
