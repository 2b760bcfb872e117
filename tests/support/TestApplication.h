#pragma once
// One application object for a whole test program, created on first use and named
// after the program.
#include <QApplication>

#include <string>

template <class TApp = QApplication>
void EnsureTestApplication(const char* programName) {
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    if (!QApplication::instance()) new TApp(argc, argv);
}
