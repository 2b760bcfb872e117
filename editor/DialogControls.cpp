// The small controls the trace dialogs share, so that each dialog builds them the same way.
#include "DialogControls.h"

#include "core/DesktopSettings.h"
#include "platform/Colors.h"

#include <QLineEdit>
#include <QPushButton>

QPushButton* DialogButton(QWidget* parent, const char* name, const char* caption, QRect place, const char* hint) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    if (hint) b->setToolTip(QString::fromLatin1(hint));
    b->setAutoDefault(false);
    return b;
}

void SetIdleEditLook(QLineEdit* edit) {
    edit->setFrame(false);
    SetEditColor(edit, DesktopSettings.TraceWindowColor);
    edit->setCursorPosition(0);
}

void SetActiveEditLook(QLineEdit* edit) {
    edit->setFrame(true);
    SetEditColor(edit, DesktopSettings.ActiveEditColor);
}
