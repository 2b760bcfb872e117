// The help hook and the Help menu.
#include "AboutBox.h"
#include "HelpOnHelp.h"
#include "MainForm.h"

#include "core/Host.h"
#include "core/SharedState.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/ShellOpen.h"
#include "platform/ShowModal.h"

#include <filesystem>

bool TMainForm::GetOnHelp(std::uint16_t command, int data, bool& callHelp) {
    if (command == HELP_CONTEXT) {
        const std::string page = HelpFolder + "qlkhelp" + std::to_string(data) + ".htm";
        std::error_code ec;
        if (std::filesystem::is_regular_file(page, ec)) ShellOpenDocument(page);
        else Host().MessageDlg("Missing File: " + page, TMsgDlgType::mtError, mbOK);
    }
    callHelp = false;
    return true;
}

void TMainForm::ShowHelp(int context) {
    bool callHelp = false;
    GetOnHelp(HELP_CONTEXT, context, callHelp);
}

void TMainForm::Contents1Click() { ApplicationHelpContext(1); }

void TMainForm::Tutorial1Click() { ShellOpenDocument(HelpFolder + "tutorial.htm"); }

void TMainForm::HelponHelp1Click() {
    TfrmHelpOnHelp dialog;
    ShowModal(dialog);
}

void TMainForm::About1Click() { ShowAboutBox(0); }

void TMainForm::ShowAboutBox(int mode) {
    TAboutBoxForm box(this);
    box.move(x() + (width() - box.width()) / 2, y() + 120);
    SetShowHint(&box, true);
    box.SetMode(mode);
    ShowModal(box);
    ErrorCode = 0;
}
