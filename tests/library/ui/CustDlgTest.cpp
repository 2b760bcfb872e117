// The custom drag-function folders dialog through its real controls: what "OK" takes
// over and when, the trailing separator, the folder picker's start, the fixed default
// folder; and the main window's item that stores the folders and reloads the tables.
#include "library/ui/CustDlg.h"

#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "shell/Application.h"
#include "support/ControlByName.h"
#include "support/TempFolder.h"
#include "support/TestApplication.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CustDlg : public ::testing::Test {
  protected:
    CustDlg() { EnsureTestApplication<TQuillmarkApplication>("library_ui_tests"); }
    void SetUp() override {
        auto& m = TMessageService::Instance();
        SetHost(&m);
        m.SetScripted(true);
        m.shownTexts.clear();
        SharedState.ProgramFolder = folder.folder();
        std::filesystem::create_directory(folder.file("mine"));
        DragFunctionsIni.CustomDragActive = true;
        DragFunctionsIni.CustomDragFolders[1] = {folder.folder() + "CustomDragFunctions/", true};
        DragFunctionsIni.CustomDragFolders[2] = {folder.folder() + "mine/", false};
        DragFunctionsIni.CustomDragFolders[3] = {"", false};
        dialogPtr = std::make_unique<TfrmCustDlg>(folder.folder());
        dialogPtr->LoadSettings();
    }
    void TearDown() override { SetModalHandler({}); }
    std::vector<std::string> Shown() {
        auto& m = TMessageService::Instance();
        std::vector<std::string> shown = m.shownTexts;
        m.shownTexts.clear();
        return shown;
    }
    TempFolder folder;
    std::unique_ptr<TfrmCustDlg> dialogPtr;
    TfrmCustDlg& dialog() { return *dialogPtr; }
};

TEST_F(CustDlg, LoadsTheSettingsWithItsCaptionsAndEnablingRule) {
    EXPECT_EQ(dialog().windowTitle(), "Custom Drag Functions");
    EXPECT_EQ(dialog().size(), QSize(558, 319));
    EXPECT_EQ(
        Control<QLabel>(dialog(), "Label1")->text(),
        "Quillmark supports custom drag functions of the format used by Lapua.  The files for these drag "
        "functions use the \"drg\" extension.  Click the Help button to see more information. ");
    EXPECT_TRUE(Control<QCheckBox>(dialog(), "CheckBoxActivate")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(dialog(), "Edit1")->text().toStdString(), folder.folder() + "CustomDragFunctions/");
    EXPECT_TRUE(Control<QLineEdit>(dialog(), "Edit1")->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(dialog(), "Edit2")->isEnabled());
    EXPECT_FALSE(Control<QToolButton>(dialog(), "sbtn2")->isEnabled());
    Control<QCheckBox>(dialog(), "CheckBox2")->click();
    EXPECT_TRUE(Control<QLineEdit>(dialog(), "Edit2")->isEnabled());
    EXPECT_TRUE(Control<QToolButton>(dialog(), "sbtn2")->isEnabled());
    EXPECT_FALSE(dialog().Accepted());
}

TEST_F(CustDlg, AMissingCheckedFolderIsReportedAndNothingIsTakenOver) {
    // The switch off and two missing checked folders: only the first is reported.
    Control<QCheckBox>(dialog(), "CheckBoxActivate")->click();
    Control<QCheckBox>(dialog(), "CheckBox2")->click();
    Control<QCheckBox>(dialog(), "CheckBox3")->click();
    Control<QLineEdit>(dialog(), "Edit2")->setText(QString::fromStdString(folder.folder() + "gone"));
    Control<QLineEdit>(dialog(), "Edit3")->setText(QString::fromStdString(folder.folder() + "gone too"));
    Control<QPushButton>(dialog(), "btnOK")->click();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Folder 1 does not exist: " + folder.folder() + "gone/"});
    EXPECT_FALSE(dialog().Accepted());
    // Cancel afterwards leaves the settings as they were.
    Control<QPushButton>(dialog(), "btnCancel")->click();
    EXPECT_FALSE(dialog().Accepted());
    EXPECT_TRUE(DragFunctionsIni.CustomDragActive);
    EXPECT_EQ(DragFunctionsIni.CustomDragFolders[2].Folder, folder.folder() + "mine/");
    EXPECT_FALSE(DragFunctionsIni.CustomDragFolders[2].Active);
    EXPECT_FALSE(DragFunctionsIni.CustomDragFolders[3].Active);
}

TEST_F(CustDlg, OkStoresTheFoldersWithATrailingSeparator) {
    Control<QCheckBox>(dialog(), "CheckBox2")->click();
    Control<QLineEdit>(dialog(), "Edit2")->setText(QString::fromStdString(" " + folder.folder() + "mine "));
    // The default folder's edit cannot be typed into; its use box is stored.
    EXPECT_TRUE(Control<QLineEdit>(dialog(), "Edit1")->isReadOnly());
    Control<QCheckBox>(dialog(), "CheckBox1")->click();
    Control<QPushButton>(dialog(), "btnOK")->click();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(dialog().Accepted());
    EXPECT_EQ(DragFunctionsIni.CustomDragFolders[2].Folder, folder.folder() + "mine/");
    EXPECT_TRUE(DragFunctionsIni.CustomDragFolders[2].Active);
    EXPECT_FALSE(DragFunctionsIni.CustomDragFolders[1].Active);
    EXPECT_EQ(DragFunctionsIni.CustomDragFolders[1].Folder, folder.folder() + "CustomDragFunctions/");
    EXPECT_EQ(DragFunctionsIni.CustomDragFolders[3].Folder, "/"); // an empty, unchecked row
}

TEST_F(CustDlg, TheFolderPickerStartsInTheRowsFolderOrTheProgramFolder) {
    QString started, title;
    SetModalHandler([&](QDialog& d) {
        auto* picker = qobject_cast<QFileDialog*>(&d);
        started = picker->directory().absolutePath();
        title = picker->windowTitle();
        picker->selectFile(QString::fromStdString(folder.folder() + "mine"));
        return static_cast<int>(QDialog::Accepted);
    });
    const QString programFolder = QDir(QString::fromStdString(folder.folder())).absolutePath();
    for (const std::string& text : {std::string(), folder.folder() + "missing"}) {
        Control<QCheckBox>(dialog(), "CheckBox3")->setChecked(true);
        Control<QLineEdit>(dialog(), "Edit3")->setText(QString::fromStdString(text));
        dialog().FolderButtonClick(3);
        EXPECT_EQ(started, programFolder) << text;
        EXPECT_EQ(title, "Select Folder");
    }
    EXPECT_EQ(Control<QLineEdit>(dialog(), "Edit3")->text().toStdString(), folder.folder() + "mine/");
    dialog().FolderButtonClick(3);
    EXPECT_EQ(started, programFolder + "/mine");
}

} // namespace
