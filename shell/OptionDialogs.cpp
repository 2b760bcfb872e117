// The colour and printing option dialogs of the Options menu: created owned by the main
// window, placed below its top and centred on it, shown modally and freed.
#include "ColorSetForm.h"
#include "MainForm.h"
#include "PageDlgForm.h"

#include "core/DesktopSettings.h"
#include "platform/Hints.h"
#include "platform/ShowModal.h"

namespace {

// Centred on the main window horizontally, `below` pixels under its top.
void PlaceBelowTop(QDialog& dialog, const QWidget& main, int below) {
    const QRect frame = main.frameGeometry();
    dialog.move(frame.left() + (frame.width() - dialog.width()) / 2, frame.top() + below);
}

} // namespace

void TMainForm::Customcolor1Click() {
    FocusTmpPanelAndWait();
    TColorSetForm ColorSetForm(this);
    ColorSetForm.setWindowTitle("Custom Color Dialog");
    PlaceBelowTop(ColorSetForm, *this, 100);
    SetShowHint(&ColorSetForm, ShowHints);
    ShowModal(ColorSetForm);
    UpdateOptionsMenu();
}

void TMainForm::PrintingOptions1Click() {
    TPageDlgForm PageDlgForm(this);
    PlaceBelowTop(PageDlgForm, *this, 60);
    SetShowHint(&PageDlgForm, ShowHints);
    PageDlgForm.LoadSettings();
    ShowModal(PageDlgForm);
}
