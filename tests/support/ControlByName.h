#pragma once
// A window's control found by its object name: the windows keep their controls to
// themselves, and the tests reach them as a user sees them.
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

template <class T>
T* Control(const QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (!control) ADD_FAILURE() << "no control " << name;
    return control;
}
