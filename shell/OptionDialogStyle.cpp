// The frame the option dialogs share.
#include "OptionDialogStyle.h"

#include "platform/DialogFlags.h"
#include "platform/Fonts.h"

#include <QDialog>
#include <QFont>

QFont SetOptionDialogFrame(QDialog& dialog, const char* name, int width, int height, THelpContext help) {
    dialog.setObjectName(name);
    dialog.setWindowFlags(NoBorderIconsDialog);
    dialog.setFixedSize(width, height);
    const QFont font = ArialFont(15);
    dialog.setFont(font);
    SetHelpContext(&dialog, help);
    return font;
}
