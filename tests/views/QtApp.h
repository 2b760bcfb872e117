#pragma once
// One application object for the whole test program, created on first use.
#include "shell/Application.h"

#include <gtest/gtest.h>

inline void EnsureQtApp() {
    static int argc = 1;
    static char arg0[] = "views_tests";
    static char* argv[] = {arg0, nullptr};
    if (!QApplication::instance()) new TQuillmarkApplication(argc, argv);
}

// A fixture base that has the application before any widget member is built.
class QtTest : public ::testing::Test {
protected:
    QtTest() { EnsureQtApp(); }
};
