// The shortcut of a button clicked without Qt's animation, from an event filter of the
// application's: a filter installed later (the menu bar's, while Alt is down) still sees
// the shortcut before it is taken.
#include "ShortcutClick.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QShortcutEvent>

namespace {

class TShortcutClicker : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
        // Qt sends a shortcut event only to the widget that holds the shortcut, and only
        // while it is enabled and can be reached.
        button->click();
        return true;
    }
};

} // namespace

void ClickButtonsOnTheirShortcuts(QCoreApplication& app) {
    app.installEventFilter(new TShortcutClicker(&app));
}
