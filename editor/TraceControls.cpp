// The field rows, flat buttons, panel buttons and menu items of the trace window and its
// parts, made alike.
#include "TraceControls.h"

#include "platform/Messages.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

void TTraceFieldRows::Add(int n, QLabel* caption, QLineEdit* edit) {
    captions_[Index(n)] = caption;
    edits_[Index(n)] = edit;
}

QString UnitText(const UnitLabel& label, const char* suffix) { return FromAnsi(label.str() + suffix); }

QToolButton* FlatButton(QWidget* parent, const char* name, const QString& caption, const char* hint,
                        THelpContext help, const QRect& geometry) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus); // a flat button leaves the focus in the edit
    if (hint) b->setToolTip(FromAnsi(hint));
    if (help.Value() > 0) SetHelpContext(b, help);
    b->setGeometry(geometry);
    return b;
}

QToolButton* SideButton(QWidget* panel, const char* name, const char* hint, int n) {
    using namespace TraceLayout;
    return FlatButton(panel, name, QStringLiteral("..."), hint, {}, QRect(SideButtonLeft, RowTop(n), 22, EditHeight));
}

QPushButton* PanelButton(QWidget* panel, const char* name, const char* caption, const char* hint, bool toggle,
                         const QRect& geometry) {
    auto* b = new QPushButton(QString::fromLatin1(caption), panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(toggle);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(QString::fromLatin1(hint));
    b->setGeometry(geometry);
    return b;
}

QPushButton* PanelSwitch(QWidget* panel, const char* name, const char* hint, const char* title) {
    auto* label = new QLabel(QString::fromLatin1(title), panel);
    label->setGeometry(46, 1, 80, 18);
    return PanelButton(panel, name, "Off", hint, true, QRect(2, 1, 40, 18));
}

QAction* MenuItem(QMenu* menu, const char* name, const char* caption, THelpContext help) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    if (help.Value() > 0) SetHelpContext(item, help);
    return item;
}
