// Help contexts on windows, controls and menu items, and F1 that opens the page of one.
#include "HelpContext.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QVariant>

namespace {

const char* const HelpContextProperty = "HelpContext";
THelpHook helpHook;

int OwnContext(const QObject* object) { return object ? object->property(HelpContextProperty).toInt() : 0; }

// A menu item takes the context of the menu it lies in, which takes its own item's.
int MenuItemContext(const QAction* action) {
    for (const QObject* o = action; o;) {
        if (const int c = OwnContext(o)) return c;
        // The menu listing the item: a menu's own item is listed by the menu above it.
        const auto* menu = qobject_cast<const QMenu*>(o->parent());
        if (menu && menu->menuAction() == o) menu = qobject_cast<const QMenu*>(menu->parentWidget());
        o = menu ? static_cast<const QObject*>(menu->menuAction()) : nullptr;
    }
    return 0;
}

// Hands a context to the application's help hook.
void RaiseHelp(int context) {
    bool callHelp = true;
    if (helpHook) helpHook(HELP_CONTEXT, context, callHelp);
}

class THelpKeyFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        int context = 0;
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            if (menu->activeAction()) context = HelpContextOf(menu->activeAction());
            else context = HelpContextOf(menu->menuAction());
        } else if (watched->isWidgetType()) {
            const QObject* focus = QApplication::focusWidget();
            context = HelpContextOf(focus ? focus : watched);
        } else {
            return false;
        }
        if (context != 0) RaiseHelp(context);
        return true;
    }
};

} // namespace

void SetHelpContext(QObject* object, THelpContext context) {
    object->setProperty(HelpContextProperty, context.Value());
}

int HelpContextOf(const QObject* object) {
    if (const auto* action = qobject_cast<const QAction*>(object)) return MenuItemContext(action);
    for (const QObject* o = object; o; o = o->parent())
        if (const int c = OwnContext(o)) return c;
    return 0;
}

void SetHelpHook(THelpHook hook) { helpHook = std::move(hook); }

void ApplicationHelpContext(THelpContext context) { RaiseHelp(context.Value()); }

void InstallHelpKey() {
    static THelpKeyFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new THelpKeyFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}
