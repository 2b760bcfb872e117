// The drag analyzer's printed page (read back by pdftotext) and its picture files (read
// back by QImage); and the main window's custom drag-function item, which stores the
// folders, rebuilds the drag-table registry and replaces a table that is gone.
#include "library/ui/CustDlg.h"
#include "library/ui/DragAnalyzerForm.h"

#include "core/DesktopSettings.h"
#include "core/DragTables.h"
#include "core/PrintState.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "editor/TraceWindows.h"
#include "platform/Chart.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "platform/report/ReportSystem.h"
#include "shell/Application.h"
#include "shell/MainForm.h"
#include "support/ControlByName.h"
#include "support/DragFixtures.h"
#include "support/OutputAnswers.h"
#include "support/ScriptedSession.h"
#include "support/TempFolder.h"
#include "support/TestApplication.h"
#include "support/ToolOutput.h"
#include "support/TypicalTrace.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the drag analyzer and the custom drag-folder item inside a real main window that works on a
// temporary folder. SetUp builds the window, registers the analyzer's view and fills traces 1 to
// 3, but opens no trace window; a test picks those itself, through Open or directly. Modal dialogs
// go to answerDialog, which a test replaces before the click that raises the dialog, and messages
// collect in the message service until Shown takes them. The tests then judge what reached the
// disk, the PDF, the picture or the ini file, along with the shared settings and messages.
class DragToolFiles : public ::testing::Test {
  protected:
    DragToolFiles() { EnsureTestApplication<TQuillmarkApplication>("library_ui_tests"); }
    void SetUp() override {
        StartScriptedSession(folder);
        // A dialog that a test did not prepare for is cancelled. The handler looks up answerDialog
        // at each call, so a test can assign a new answer without installing the handler again.
        answerDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
        SetModalHandler([this](QDialog& dialog) { return answerDialog(dialog); });
        form = std::make_unique<TMainForm>(folder.folder());
        InstallTraceWindows(*form);
        form->RegisterView(TViewId::DragTool, DragAnalyzerViewFactory());
        form->SettingsMenus().SetCustomDragDialog(RunCustomDragDialog);
        for (int t = 1; t <= 3; ++t)
            FillTypicalTrace(t);
        form->resize(1100, 850);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override {
        // The window goes while the handler is still installed. The handler captures this fixture,
        // so it must be removed before the fixture dies.
        form.reset();
        SetModalHandler({});
        TReportSystem::SetDestinationChooser({});
    }
    // Opens the given trace windows first, then the analyzer through its menu item. Returns null
    // if no analyzer view came up, hence the ASSERT_TRUE around the calls.
    TfrmDragTool* Open(std::initializer_list<int> traces) {
        for (int t : traces)
            form->OpenTraceWindow(t);
        form->Item("Dragfunctiontool1")->trigger();
        tool = qobject_cast<TfrmDragTool*>(form->View(TViewId::DragTool));
        if (tool && !tool->Activated()) tool->FormActivate();
        if (tool) {
            // The plot is drawn here directly instead of waiting for the timer; stopping it first
            // keeps a pending tick from plotting a second time.
            Control<QTimer>("TimerPlot")->stop();
            tool->TimerPlotTimer();
        }
        // Messages from opening are dropped, so a later Shown reports only what the test itself
        // caused.
        TMessageService::Instance().shownTexts.clear();
        return tool;
    }
    // The window's control of that object name.
    template <class T> T* Control(const char* name) const { return ::Control<T>(*tool, name); }
    // Takes the messages and empties the list, so each call covers only the time since the one
    // before.
    std::vector<std::string> Shown() {
        auto& m = TMessageService::Instance();
        std::vector<std::string> shown = m.shownTexts;
        m.shownTexts.clear();
        return shown;
    }
    // Saves through the File button, typing `name` in the file dialog.
    void SaveAs(const std::string& name) {
        // The answer stays in place after the click. The dialog's proposed name and title are left
        // in the two members for the test to check.
        answerDialog = TypeFileName(name, proposed, title);
        tool->findChild<QToolButton*>("sbnImageToFile")->click();
    }

    TempFolder folder;
    std::unique_ptr<TMainForm> form;
    // Not owned: it points at the main window's view and is null until Open succeeds. Control
    // dereferences it unchecked.
    TfrmDragTool* tool = nullptr;
    std::function<int(QDialog&)> answerDialog;
    QString proposed, title;
};

TEST_F(DragToolFiles, ThePrintedPageCarriesHeadingChartAndTraceColumns) {
    ASSERT_TRUE(Open({1, 3}));
    DesktopSettings.PrintMargins = {50, 50, 50, 50};
    DesktopSettings.PrintAllowSetup = false;
    DesktopSettings.PrintPortrait = false;
    DesktopSettings.UseCustomHeading = true;
    DesktopSettings.CustomPrintHeading = "Drag Day";
    // Switched on for trace 3 only; trace 1 keeps what the fixture filled in.
    SharedState.SpinDriftOn[3] = SharedState.CoriolisOn[3] = true;
    form->PrintJobs().ReportSystem().PageSize = QPageSize(QPageSize::Letter);
    const std::string pdf = folder.file("drag.pdf");
    PrintToPdfFile(pdf);
    tool->findChild<QToolButton*>("sbnPrint")->click();
    // Landscape chosen and no set-up allowed: the notice, and the page still portrait.
    EXPECT_EQ(Shown(), std::vector<std::string>{"This report always prints using Portrait Orientation"});
    const std::string text = PdfText(pdf);
    for (const char* expected :
         {"Drag Day", "------------ Trace 1 ------------", "------------ Trace 3 ------------",
          "Name:", "Categ:", "Muzzle Vel:", "Temperature:", "Sight Height:", "Spin Drift:", "Barrel Twist:",
          "Shooting Dir:", "Latitude:", "o'clk", "G1 BC:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Trace 2 has its inputs filled but no window open, so its heading must not appear.
    EXPECT_EQ(text.find("Trace 2 ---"), std::string::npos);
    EXPECT_NE(PdfInfo(pdf).find("Title:           Print Drag Analyzer"), std::string::npos);
    // PDF sizes are in points, 72 to the inch: 8.5 x 11 inches gives 612 x 792. A landscape page
    // would read 792 x 612.
    EXPECT_NE(PdfInfo(pdf).find("612 x 792"), std::string::npos) << PdfInfo(pdf); // Letter, portrait
}

TEST_F(DragToolFiles, PictureFilesAreNamedAsChosen) {
    ASSERT_TRUE(Open({1}));
    // Typed without an extension, the name gets .bmp added.
    SaveAs(folder.file("drag"));
    EXPECT_EQ(title, "Save Image to File");
    EXPECT_TRUE(proposed.endsWith("DragAnalyzer.bmp")) << proposed.toStdString();
    const QImage saved(QString::fromStdString(folder.file("drag.bmp")), "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), Control<TChart>("Chart1")->ToImage().size());
    // An extension in capitals counts as present: the name is kept and no second .bmp is appended.
    SaveAs(folder.file("drag.BMP"));
    EXPECT_FALSE(QImage(QString::fromStdString(folder.file("drag.BMP")), "BMP").isNull());
    EXPECT_FALSE(std::filesystem::exists(folder.file("drag.BMP.bmp")));
    EXPECT_TRUE(Shown().empty());
    // A place that cannot be written is reported, not passed over.
    const std::string bad = folder.file("drag.bmp") + "/inside.bmp";
    // The first save made drag.bmp a regular file, so no path below it can be created.
    SaveAs(bad);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error trying to save to file: " + bad});
}

TEST_F(DragToolFiles, AcceptedFoldersAreStoredAndAVanishedTableReplaced) {
    // A custom function in a folder of the user's, given to trace 2.
    std::filesystem::create_directory(folder.file("mine"));
    folder.write("mine/Lap.drg", DrgText("CFM, \"Lap\" t, 0.01, 0.008, 0.03, x", "0.3, 0.5\r\n0.5, 1.0\r\n"));
    DragFunctionsIni.CustomDragActive = true;
    // The folder must start active, because the click on CheckBox2 below toggles it; starting
    // inactive, it would be switched on instead.
    DragFunctionsIni.CustomDragFolders[2] = {folder.folder() + "mine/", true};
    LoadAllDragTables();
    ASSERT_GE(FindDragTable("Lap"), 0);
    SharedState.TraceInputs[2][tf::DragTableName] = "Lap";
    form->OpenTraceWindow(2);
    // The user switches the folder off and accepts.
    answerDialog = [](QDialog& d) {
        auto* dialog = qobject_cast<TfrmCustDlg*>(&d);
        ::Control<QCheckBox>(*dialog, "CheckBox2")->click();
        ::Control<QPushButton>(*dialog, "btnOK")->click();
        // Returns the result that the OK button itself set, so the dialog's own accept path is
        // tested.
        return dialog->result();
    };
    // Empties the list, so that the first message found after the menu item is the one about the
    // replaced table.
    Shown();
    form->Item("Customdragfunctions1")->trigger();
    EXPECT_FALSE(DragFunctionsIni.CustomDragFolders[2].Active);
    EXPECT_LT(FindDragTable("Lap"), 0);
    // Read only after the registry was rebuilt: the replacement is whatever table now stands at
    // index 0.
    const std::string first = DragTableRegistry.DragTables[0].TableName;
    EXPECT_EQ(SharedState.TraceInputs[2][tf::DragTableName].str(), first);
    const std::vector<std::string> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(),
              "The Trace 2 drag table name Lap\r\nis no longer in the list of drag tables.\r\n\r\nThe " +
                  first + " drag table will be used instead.");
    // Written and read back: the file holds the folder switched off.
    const std::string ini = folder.read("CustomDragFunctions.ini");
    // A folder switched off keeps its path in the file; only its active state changes.
    EXPECT_NE(ini.find("mine"), std::string::npos) << ini;
    ReadCustomDragFunctions();
    EXPECT_FALSE(DragFunctionsIni.CustomDragFolders[2].Active);
    EXPECT_EQ(DragFunctionsIni.CustomDragFolders[2].Folder, folder.folder() + "mine/");
    // Cancel stores nothing.
    answerDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    // With the earlier file removed, its absence after the Cancel proves that nothing was written.
    std::filesystem::remove(folder.file("CustomDragFunctions.ini"));
    form->Item("Customdragfunctions1")->trigger();
    EXPECT_FALSE(std::filesystem::exists(folder.file("CustomDragFunctions.ini")));
}

} // namespace
