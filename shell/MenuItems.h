#pragma once
// Building menu items the way the program's menus work: an item shows a check mark only
// when its command sets it (Qt's own toggling on a click is undone), and an item whose
// command is not part of the program yet stays disabled.
#include "platform/HelpContext.h"

#include <functional>

class QAction;
class QMenu;
class QWidget;
class QString;

QMenu* AddPopupMenu(QWidget* owner, const char* name);
QMenu* AddSubMenu(QWidget* parent, const char* name, const QString& caption, THelpContext helpContext);
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, THelpContext helpContext,
                 bool checkable = false);
QAction* AddSeparator(QMenu* menu, const char* name);

// Gives the item its command and enables it.
void OnClick(QAction* item, std::function<void()> command);
// Enables or disables an item; an item without a command stays disabled.
void SetCommandEnabled(QAction* item, bool enabled);
