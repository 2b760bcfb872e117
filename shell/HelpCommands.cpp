// The help hook and the Help menu.
#include "AboutBox.h"
#include "HelpOnHelp.h"
#include "MainForm.h"

#include "core/Constants.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "platform/HelpContext.h"
#include "platform/PaintBeforeShow.h"
#include "platform/Hints.h"
#include "platform/ShellOpen.h"
#include "platform/ShowModal.h"

#include <filesystem>

namespace {

// A help page that no program of the desktop would open (no browser set up) would
// otherwise leave the user with nothing but a beep: the box names the page, which can
// then be opened by hand. It comes at once for a page that is refused outright, and later
// for one that the desktop then finds nothing to open with.
void OpenHelpPage(const std::string& page) {
    const auto noProgram = [page] {
        Host().MessageDlg("No program could be found to open the help page" + std::string(CrLf) + page,
                          TMsgDlgType::mtError, mbOK);
    };
    if (!ShellOpenDocument(page, noProgram)) noProgram();
}

} // namespace

bool TMainForm::GetOnHelp(std::uint16_t command, int data, bool& callHelp) {
    if (command == HELP_CONTEXT) {
        const std::string page = SharedState.HelpFolder + "qlkhelp" + std::to_string(data) + ".htm";
        std::error_code ec;
        if (std::filesystem::is_regular_file(page, ec)) OpenHelpPage(page);
        else Host().MessageDlg("Missing File: " + page, TMsgDlgType::mtError, mbOK);
    }
    callHelp = false;
    return true;
}

void TMainForm::ShowHelp(THelpContext context) {
    bool callHelp = false;
    GetOnHelp(HELP_CONTEXT, context.Value(), callHelp);
}

void TMainForm::Contents1Click() { ApplicationHelpContext(1_help); }

void TMainForm::Tutorial1Click() {
    OpenHelpPage(SharedState.HelpFolder + "tutorial.htm");
}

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
    PaintBeforeShow(&box);
    ShowModal(box);
}
