// Menu items that behave as the program's menus do: check marks only from their commands.
#include "MenuItems.h"

#include "platform/HelpContext.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace {

const char* const HasCommandProperty = "HasCommand";

// Disabled items can be highlighted, as in the menus of the original platform, so that
// F1 on them still gives their help.
class TMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    // A separator as tall as the original platform's (9 pixels), its line in the middle:
    // the style's own 2 pixels put the line against the item above, where a highlighted
    // item (the first of a submenu opened from the keyboard) hides it.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator)
            s.setHeight(std::max(s.height(), 9));
        return s;
    }
};

QStyle* MenuStyle() {
    static TMenuStyle* style = [] {
        auto* s = new TMenuStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

} // namespace

QMenu* AddPopupMenu(QWidget* owner, const char* name) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setStyle(MenuStyle());
    return menu;
}

QMenu* AddSubMenu(QWidget* parent, const char* name, const QString& caption, THelpContext helpContext) {
    auto* menu = new QMenu(caption, parent);
    menu->setStyle(MenuStyle());
    menu->setObjectName(QString::fromLatin1(name) + QLatin1String("Menu"));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    SetHelpContext(menu->menuAction(), helpContext);
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) bar->addMenu(menu);
    else if (auto* owner = qobject_cast<QMenu*>(parent)) owner->addMenu(menu);
    return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption, THelpContext helpContext,
                 bool checkable) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(checkable);
    item->setEnabled(false);
    SetHelpContext(item, helpContext);
    return item;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* item = menu->addSeparator();
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

void OnClick(QAction* item, std::function<void()> command) {
    item->setProperty(HasCommandProperty, true);
    item->setEnabled(true);
    QObject::connect(item, &QAction::triggered, item, [item, command = std::move(command)] {
        if (item->isCheckable()) item->setChecked(!item->isChecked());
        command();
    });
}

void SetCommandEnabled(QAction* item, bool enabled) {
    item->setEnabled(enabled && item->property(HasCommandProperty).toBool());
}
