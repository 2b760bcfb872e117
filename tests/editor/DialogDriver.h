#pragma once
// Playing the user's part in a shown dialog: typing into an edit and leaving it, clicking a
// button by its name.
#include "platform/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

// Enters the named edit, replaces its text by typing and leaves it for the widget `next`.
inline void TypeInto(QDialog& d, const char* edit, const std::string& text, const char* next) {
    QApplication::setActiveWindow(&d);
    auto* e = d.findChild<QLineEdit*>(edit);
    ASSERT_NE(e, nullptr) << edit;
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, FromAnsi(text));
    auto* n = d.findChild<QWidget*>(next);
    ASSERT_NE(n, nullptr) << next;
    n->setFocus(Qt::TabFocusReason);
}

inline void Click(QDialog& d, const char* button) {
    auto* b = d.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

inline std::string TextOf(QDialog& d, const char* widget) {
    if (auto* e = d.findChild<QLineEdit*>(widget)) return ToAnsi(e->text());
    if (auto* l = d.findChild<QLabel*>(widget)) return ToAnsi(l->text());
    ADD_FAILURE() << widget;
    return {};
}
