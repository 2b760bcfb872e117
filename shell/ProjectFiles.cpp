// The Project submenu: saving the working state (traces, settings and the open desktop)
// to a project file, loading one as if the program were starting, forgetting the current
// one; and closing every window, which loading a project begins with.
#include "MainForm.h"
#include "MenuItems.h"

#include "core/Constants.h"
#include "core/DesktopSettings.h"
#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "platform/Colors.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "tracefiles/FileHelpers.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/TraceDatabase.h"
#include "tracefiles/TraceFileChoice.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// The oldest project file that can be loaded.
constexpr const char* OldestProjectVersion = "6.7.0";

// The project dialogs: one filter, case-insensitive, with the default extension.
void SetUpProjectDialog(QFileDialog& dialog, const std::string& folder) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("Project Files (*.pjqk)"));
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setDefaultSuffix(QStringLiteral("pjqk"));
    dialog.setDirectory(FromAnsi(folder));
}

// Takes the folder and file name of a chosen project path.
void TakeProjectPath(const std::string& path) {
    const QFileInfo info(FromAnsi(path));
    SharedState.ProjectFolder = AddBackslash(ToAnsi(QDir::toNativeSeparators(info.absolutePath())));
    SharedState.ProjectFileName = ToAnsi(info.fileName());
}

std::string ChosenPath(const QFileDialog& dialog) { return ToAnsi(dialog.selectedFiles().first()); }

} // namespace

std::string TMainForm::ProjectDialogFolder() const {
    if (SharedState.ProjectFolder.size() >= 4) return SharedState.ProjectFolder;
    const std::string projects = SharedState.ProgramFolder + "Projects/";
    return QDir(FromAnsi(projects)).exists() ? projects : SharedState.ProgramFolder;
}

void TMainForm::Project1Click() {
    bool enabled = false;
    if (SharedState.ProjectFileName.size() >= 6) {
        enabled = FileExists(SharedState.ProjectFolder + SharedState.ProjectFileName);
        if (!enabled) {
            SharedState.ProjectFileName.clear();
            EndBusy(0);
        }
    }
    SetCommandEnabled(Item("Save1"), enabled);
    SetCommandEnabled(Item("Clear1"), enabled);
}

std::string TMainForm::AskProjectToLoad() {
    QFileDialog OpenDialog2(this, QStringLiteral("Open Project File"));
    OpenDialog2.setObjectName(QStringLiteral("OpenDialog2"));
    SetUpProjectDialog(OpenDialog2, ProjectDialogFolder());
    OpenDialog2.setFileMode(QFileDialog::ExistingFile);
    if (ShowModal(OpenDialog2) != QDialog::Accepted || OpenDialog2.selectedFiles().isEmpty()) return {};
    return ChosenPath(OpenDialog2);
}

void TMainForm::Load1Click() {
    if (!TraceFileCommandMayStart()) return;
    // The dialog, with the completion list of a typed name, is gone from the screen before
    // the load begins.
    const std::string p = AskProjectToLoad();
    if (p.empty()) return;
    QApplication::processEvents();
    TakeProjectPath(p);
    if (!FileExists(p)) {
        SharedState.ProjectFileName.clear();
        return;
    }
    std::string version;
    ReadRestartVersion(p, version);
    version = LeftText(version, 7);
    if (VersionNumber(version) < VersionNumber(OldestProjectVersion)) {
        Host().MessageDlg("Could not load project file.  File may be corrupt or wrong version." + std::string(CrLf) +
                              "File Version: " + version,
                          TMsgDlgType::mtError, mbOK);
        SharedState.ProjectFileName.clear();
        EndBusy(0);
        return;
    }

    FocusTmpPanelAndWait();
    CloseAllWindows();
    const std::string previousDatabase = TraceFileState.TraceFilePath.str();
    ReadRestartFile(p);
    // A trace database the project names but that fails its check is treated as a bad
    // choice of the trace file: the one in use before comes back.
    TraceFileState.PrevTraceFilePath = previousDatabase;
    KeepCheckedTraceFile();
    InitUnitsAndDragTables();
    SetFrameColor();
    PlaceMainWindow();
    KeepOnDesktop(this);
    DesktopSettings.AutoRestoreDesktop = true;
    UpdateOptionsMenu();
    RestoreDesktop();
    EndBusy(0);
}

void TMainForm::Save1Click() {
    if (!TraceFileCommandMayStart()) return;
    const std::string path = SharedState.ProjectFolder + SharedState.ProjectFileName;
    std::string message;
    if (SaveProject(path, message)) {
        BeginBusy("Saved Project: " + path);
        EndBusy(1);
    } else {
        Host().MessageDlg(message, TMsgDlgType::mtError, mbOK);
    }
}

void TMainForm::Saveas1Click() {
    if (!TraceFileCommandMayStart()) return;
    QFileDialog SaveDialog2(this, QStringLiteral("Save Project File"));
    SaveDialog2.setObjectName(QStringLiteral("SaveDialog2"));
    SetUpProjectDialog(SaveDialog2, ProjectDialogFolder());
    SaveDialog2.setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog2.setFileMode(QFileDialog::AnyFile);
    if (SharedState.ProjectFolder.size() >= 4 &&
        FileExists(SharedState.ProjectFolder + SharedState.ProjectFileName))
        SaveDialog2.selectFile(FromAnsi(SharedState.ProjectFileName));
    if (ShowModal(SaveDialog2) != QDialog::Accepted || SaveDialog2.selectedFiles().isEmpty()) return;
    SaveProjectAs(ChosenPath(SaveDialog2));
}

void TMainForm::SaveProjectAs(const std::string& path) {
    const std::string oldFolder = SharedState.ProjectFolder, oldName = SharedState.ProjectFileName;
    TakeProjectPath(path);
    std::string message;
    if (SaveProject(path, message)) {
        BeginBusy("Saved Project: " + path);
        EndBusy(1);
        return;
    }
    // The caption must not name a project that was not written.
    SharedState.ProjectFolder = oldFolder;
    SharedState.ProjectFileName = oldName;
    EndBusy(0);
    Host().MessageDlg(message, TMsgDlgType::mtError, mbOK);
}

void TMainForm::Clear1Click() {
    SharedState.ProjectFileName.clear();
    EndBusy(0);
}

bool TMainForm::SaveProject(const std::string& path, std::string& message) {
    message.clear();
    RecordDesktop(false);
    if (path.size() < 4) {
        message = "Invalid file path\\name:  \"" + path + "\"";
        return false;
    }
    WriteRestartFile(path);
    if (SharedState.ErrorCode > 0) message = "Encountered an error saving project file.";
    return message.empty();
}

void TMainForm::CloseAllWindows() {
    struct TClosingAll {
        TClosingAll() { SharedState.ClosingAllWindows = true; }
        ~TClosingAll() { SharedState.ClosingAllWindows = false; }
    } closing;
    for (TViewId id : ViewsInOrder(TViewOrder::CloseAll))
        if (TViewForm* view = View(id)) view->CloseView();
    for (int t = 1; t <= 3; ++t) {
        if (!SharedState.TraceActive[t] || !TraceForms[t]) continue;
        Item(("Trace" + std::to_string(t) + "1").c_str())->setChecked(false);
        SharedState.TraceActive[t] = false;
        SetCommandEnabled(Item(("Trace" + std::to_string(t) + "2").c_str()), false);
        TraceForms[t]->CloseTrace();
    }
}

void TMainForm::FormActivate() {
    TViewForm* graph = View(TViewId::ClassicGraph);
    if (ViewState.GraphCrosshair && graph && graph->Window() &&
        mdiArea_->activeSubWindow() == graph->Window() && LastCalcOk)
        graph->Reactivate();
}

void TMainForm::PopupMenu1Popup() {
    // The items give way only inside the exploration view, which recalculates by its own
    // sliders. The active child is not the window clicked: a click on the frame, or on a
    // label of another window, leaves the exploration view active, and the menu would
    // open with nothing in it.
    const QWidget* target = qobject_cast<const QWidget*>(PopupMenu1->property(PopupTargetProperty).value<QObject*>());
    const TViewForm* explore = View(TViewId::Explore);
    const bool show = !(target && explore && explore->Window() && ExploreIsActive() &&
                        explore->Window()->isAncestorOf(target));
    Item("Updatedisplays1")->setVisible(show);
    Item("Recalculate1")->setVisible(show);
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}
