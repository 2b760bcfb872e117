#include "ShellFixture.h"

#include "core/EngineState.h"
#include "core/SharedState.h"
#include "platform/Registry.h"
#include "shell/ProgramEntry.h"
#include "support/HeldFile.h"

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <optional>

namespace {

TEST_F(ShellTest, StartUpWritesTheProgramValuesAndShowsTheSplash) {
    Start();
    const std::string key = "software\\KelvaneQuillmark";
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key, "Program"), ToAnsi(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key, "Folder"), folder.folder());
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key, "Version"), "6.8.3");
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key, "Version Value"), "60803");
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key, "Build"), "02");
    EXPECT_EQ(dialogs, std::vector<std::string>{"AboutBoxForm"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quillmark"));
    // The reset that start-up begins with does not take back the forced first computation.
    EXPECT_TRUE(EngineState.ForceFirstCalc);
}

TEST_F(ShellTest, WithoutARestartFileTheDefaultsApply) {
    Start();
    EXPECT_EQ(Item("ScaleFlag")->text(), QStringLiteral("&Scale: 500 Yards"));
    EXPECT_TRUE(Item("Scale500")->isChecked());
    EXPECT_TRUE(Item("ScaleYards")->isChecked());
    EXPECT_EQ(CountShown("The restart file is missing, locked, or corrupt.\r\n"
                         "The program will start with default settings"),
              1);
}

// A start on a restart file it cannot read, or reads only in part, tells which of the
// two it was; a sound one starts without a box of the restart file. (The folder holds no
// drag tables, whose boxes are not counted.)
TEST_F(ShellTest, ARestartFileThatFailsGetsItsBoxAtTheStart) {
    Start();
    Exit();
    const std::string path = folder.file("Restart.Qkw"), good = folder.read("Restart.Qkw");
    const std::string defaults =
        "The restart file is missing, locked, or corrupt.\r\nThe program will start with default settings";
    enum class TRestart { Sound, Held, Folder, CutShort };
    const struct {
        const char* what;
        TRestart restart;
        std::vector<std::string> boxes;
    } cases[] = {
        {"a sound file", TRestart::Sound, {}},
        {"a file held by another program", TRestart::Held, {defaults}},
        {"a file cut short", TRestart::CutShort,
         {"The restart file " + path + " is damaged.\r\nIt is kept as " + path +
          ".damaged.\r\nWhat could be read is kept.\r\nWith their defaults: the settings, Trace 1, Trace 2, Trace 3."}},
        {"a folder in its place", TRestart::Folder, {defaults}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path + ".damaged");
        folder.write("Restart.Qkw", c.restart == TRestart::CutShort ? good.substr(0, 100) : good);
        if (c.restart == TRestart::Folder) {
            std::filesystem::remove(path);
            std::filesystem::create_directory(path);
        }
        std::optional<HeldFile> held;
        if (c.restart == TRestart::Held) held.emplace(path);
        Messages().shownTexts.clear();
        Start();
        std::vector<std::string> boxes;
        for (const std::string& text : Messages().shownTexts)
            if (text.rfind("The restart file ", 0) == 0) boxes.push_back(text);
        EXPECT_EQ(boxes, c.boxes);
        form.reset();
    }
}

TEST_F(ShellTest, ProgramEntrySetsTheTitleAndRestoresNothingOnAFirstRun) {
    std::vector<TViewId> registered;
    form.reset(StartProgram([&registered](TMainForm& f) {
        registered.push_back(TViewId::Report);
        EXPECT_EQ(&f, MainForm);
    }, folder.folder()));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quillmark V6"));
    EXPECT_EQ(registered.size(), 1u);
    EXPECT_FALSE(SharedState.TraceActive[1] || SharedState.TraceActive[2] || SharedState.TraceActive[3]);
}

TEST_F(ShellTest, EndBusyBuildsTheCaptionFromTheProjectName) {
    Start();
    struct Case {
        std::string project;
        std::string caption;
    };
    // The product form of a name of 130 characters reaches 160, the short form of 140
    // too; at 150 every form is too long and the last one is cut to 159.
    const std::string secondForm(130, 'p');
    const std::string thirdForm(140, 'q');
    const Case cases[] = {
        {"", "Quillmark"},
        {"a.pjq", "Quillmark"},
        {"Deer.pjqk", "Quillmark      Project File:  Deer.pjqk"},
        {secondForm, "Quillmark -- Project File:  " + secondForm},
        {thirdForm, "Project File:  " + thirdForm},
        {std::string(150, 'r'), "Project File:  " + std::string(141, 'r') + "..."},
    };
    for (const Case& c : cases) {
        SharedState.ProjectFileName = c.project;
        form->EndBusy(0);
        EXPECT_EQ(ToAnsi(form->windowTitle()), c.caption) << c.project.size();
    }
    SharedState.ProjectFileName.clear();
}

TEST_F(ShellTest, BusyPeriodShowsItsCaptionAndEnds) {
    Start();
    form->BeginBusy("Loading...");
    EXPECT_TRUE(form->Busy());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Loading..."));
    form->EndBusy(0);
    EXPECT_FALSE(form->Busy());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quillmark"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ShellTest, EnableMenusSwitchesTheSevenTopMenus) {
    Start();
    form->EnableMenus(false);
    for (const char* menu : {"Traces1", "View1", "ScaleFlag", "Options1", "Tools1", "Window1", "Help1"})
        EXPECT_FALSE(Item(menu)->isEnabled()) << menu;
    form->EnableMenus(true);
    for (const char* menu : {"Traces1", "View1", "ScaleFlag", "Options1", "Tools1", "Window1", "Help1"})
        EXPECT_TRUE(Item(menu)->isEnabled()) << menu;
}

} // namespace
