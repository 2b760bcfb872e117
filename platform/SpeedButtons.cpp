// The flat buttons and panels of the views' button bars, named so that tests find them.
#include "SpeedButtons.h"

#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

QToolButton* NewSpeedButton(QWidget* parent, const char* name, const char* hint, const char* caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setText(caption ? caption : hint);
    button->setAutoRaise(true);
    return button;
}

QToolButton* NewGlyphButton(QWidget* parent, const char* name, const char* hint, const QIcon& glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(glyph);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    return button;
}

QWidget* NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

QLabel* NewBoxPanel(QWidget* parent, const char* name) {
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAlignment(Qt::AlignCenter);
    box->setAutoFillBackground(true);
    return box;
}
