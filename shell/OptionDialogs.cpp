// The colour and printing option dialogs of the Options menu: created owned by the main
// window, placed below its top and centred on it, shown modally and freed.
#include "MainSettingsMenus.h"

#include "ColorSetForm.h"
#include "MainForm.h"
#include "MenuItems.h"
#include "PageDlgForm.h"
#include "TraceWindow.h"

#include "core/Constants.h"
#include "core/DesktopSettings.h"
#include "core/DragTables.h"
#include "core/GenRtn.h"
#include "core/Host.h"
#include "core/SettingsIni.h"
#include "core/SharedState.h"
#include "platform/Hints.h"
#include "platform/ShowModal.h"

namespace {

// Centred on the main window horizontally, `below` pixels under its top.
void PlaceBelowTop(QDialog& dialog, const QWidget& main, int below) {
    const QRect frame = main.frameGeometry();
    dialog.move(frame.left() + (frame.width() - dialog.width()) / 2, frame.top() + below);
}

} // namespace

void TMainSettingsMenus::Customcolor1Click() {
    form_.FocusTmpPanelAndWait();
    TColorSetForm ColorSetForm(&form_);
    ColorSetForm.setWindowTitle("Custom Color Dialog");
    PlaceBelowTop(ColorSetForm, form_, 100);
    SetShowHint(&ColorSetForm, DesktopSettings.ShowHints);
    ShowModal(ColorSetForm);
    UpdateOptionsMenu();
}

void TMainSettingsMenus::PrintingOptions1Click() {
    TPageDlgForm PageDlgForm(&form_);
    PlaceBelowTop(PageDlgForm, form_, 60);
    SetShowHint(&PageDlgForm, DesktopSettings.ShowHints);
    PageDlgForm.LoadSettings();
    ShowModal(PageDlgForm);
}

void TMainSettingsMenus::SetCustomDragDialog(std::function<bool(QWidget&, const std::string&)> run) {
    if (!customDragDialog_) OnClick(items_.Customdragfunctions1, [this] { Customdragfunctions1Click(); });
    customDragDialog_ = std::move(run);
    SetCommandEnabled(items_.Customdragfunctions1, static_cast<bool>(customDragDialog_));
}

void TMainSettingsMenus::Customdragfunctions1Click() {
    if (!customDragDialog_ || !customDragDialog_(form_, SharedState.ProgramFolder)) return;
    WriteCustomDragFunctions();
    ReadCustomDragFunctions();
    DragTableRegistry.DragLimitWarned = false;
    LoadAllDragTables();
    bool replaced = false;
    for (int t = 1; t <= 3; ++t) {
        TraceText& tableName = SharedState.TraceInputs[static_cast<std::size_t>(t)][tf::DragTableName];
        if (ApplyDragTableLimits(tableName.str()).Status.Ok()) continue;
        const std::string first = DragTableRegistry.DragTables[0].TableName;
        const std::string crlf(CrLf);
        Host().MessageDlg("The Trace " + std::to_string(t) + " drag table name " + tableName.str() + crlf +
                              "is no longer in the list of drag tables." + crlf + crlf + "The " + first +
                              " drag table will be used instead.",
                          TMsgDlgType::mtError, mbOK);
        tableName = first;
        replaced = true;
        if (SharedState.TraceActive[static_cast<std::size_t>(t)]) {
            SharedState.TraceNeedsRecalc[static_cast<std::size_t>(t)] = 1;
            if (TTraceWindow* window = TraceForms[static_cast<std::size_t>(t)]) window->SetDragTableCaption(first);
        }
    }
    if (!replaced) return;
    form_.FocusTmpPanel();
    form_.RecalcTraces();
}
