#pragma once
// The desktop's tools replaced for a test: a folder of stand-in programs ("xdg-mime",
// "xdg-open", a browser) is the whole search path and no browser is named, so that nothing
// the program hands a page to reaches the network or opens a window.
#include "TempFolder.h"

#include <string>

class TStandInDesktop {
public:
    TStandInDesktop();
    // Puts the search path and the named browser back, and lets every stand-in still
    // running end.
    ~TStandInDesktop();
    TStandInDesktop(const TStandInDesktop&) = delete;
    TStandInDesktop& operator=(const TStandInDesktop&) = delete;

    // A stand-in program: a shell script whose own tools come from the system's folders.
    void Tool(const std::string& name, const std::string& body) const;
    void Remove(const std::string& name) const;
    // Shell lines that wait for the given number of seconds (forever for a negative
    // number), and end early once the test is over.
    std::string Waits(double seconds) const;
    // A stand-in lookup ("xdg-mime") that names a program for HTML pages and web addresses
    // (none when `program` is false) after the given number of seconds (never for a
    // negative number).
    void Lookup(double seconds, bool program) const;
    // A stand-in opener ("xdg-open") that writes down what it was handed, then waits and
    // ends with the given code.
    void Opener(double waitSeconds, int exitCode) const;
    // What the stand-in opener was handed so far, one line each.
    std::string Handed() const;

    TempFolder dir;

private:
    std::string path_, browser_;
    bool hadBrowser_ = false;
};
