#pragma once
// The dialog behind "C&ustom Sight adjust units..." belongs to the trace editor, which
// registers its factory here at start-up (InstallTraceWindows); the main window opens it
// without knowing the editor.
#include <functional>

class QDialog;
class QWidget;

// Makes the dialog, owned by `owner`; the main window places, shows and frees it.
using TCustomUnitsDialogFactory = std::function<QDialog*(QWidget* owner)>;
void RegisterCustomUnitsDialog(TCustomUnitsDialogFactory factory);
const TCustomUnitsDialogFactory& CustomUnitsDialogFactory();
