#pragma once
// One application object for the whole test program, created on first use.
#include "shell/Application.h"
#include "support/TestApplication.h"

#include <gtest/gtest.h>

inline void EnsureQtApp() { EnsureTestApplication<TQuillmarkApplication>("views_tests"); }

// A fixture base that has the application before any widget member is built.
class QtTest : public ::testing::Test {
protected:
    QtTest() { EnsureQtApp(); }
};
