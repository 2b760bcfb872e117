// "C&ustom Sight adjust units...": the editor's dialog in the standard placement, then the
// selected sight unit made current again and the custom-unit items rebuilt from the table
// the dialog left (which always matches "ClickUnits.ini").
#include "CustomUnitsDialog.h"
#include "MainForm.h"

#include "core/DesktopSettings.h"
#include "platform/Hints.h"
#include "platform/ShowModal.h"

#include <QDialog>
#include <memory>

namespace {

TCustomUnitsDialogFactory& Factory() {
    static TCustomUnitsDialogFactory factory;
    return factory;
}

} // namespace

void RegisterCustomUnitsDialog(TCustomUnitsDialogFactory factory) { Factory() = std::move(factory); }
const TCustomUnitsDialogFactory& CustomUnitsDialogFactory() { return Factory(); }

void TMainForm::CustomClicks1Click() {
    if (!Factory()) return;
    std::unique_ptr<QDialog> dialog(Factory()(this));
    dialog->move(x() + (width() - dialog->width()) / 2, y() + 60);
    SetShowHint(dialog.get(), DesktopSettings.ShowHints);
    ShowModal(*dialog);
    dialog.reset();
    SightUnitChanged();
    UpdateOptionsMenu();
}
