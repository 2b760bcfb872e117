// What the import dialogs share as forms.
#include "ImportForms.h"

#include "platform/DialogFlags.h"
#include "platform/Fonts.h"
#include "platform/HelpContext.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

void SetUpImportForm(QDialog& form, const QString& name, const QString& caption, THelpContext helpContext,
                     int fontPixels, int width, int height) {
    form.setObjectName(name);
    form.setWindowTitle(caption);
    form.setWindowFlags(NoBorderIconsDialog);
    SetHelpContext(&form, helpContext);
    form.setFont(ArialFont(fontPixels));
    form.setFixedSize(width, height);
    const QWidget* owner = form.parentWidget();
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
}
