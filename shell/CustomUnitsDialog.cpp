// "C&ustom Sight adjust units...": the editor's dialog in the standard placement, then the
// selected sight unit made current again and the custom-unit items rebuilt from the table
// the dialog left (which always matches "ClickUnits.ini").
#include "CustomUnitsDialog.h"
#include "MainForm.h"
#include "MainSettingsMenus.h"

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

void TMainSettingsMenus::CustomClicks1Click() {
    if (!Factory()) return;
    std::unique_ptr<QDialog> dialog(Factory()(&form_));
    dialog->move(form_.x() + (form_.width() - dialog->width()) / 2, form_.y() + 60);
    SetShowHint(dialog.get(), DesktopSettings.ShowHints);
    ShowModal(*dialog);
    dialog.reset();
    SightUnitChanged();
    UpdateOptionsMenu();
}
