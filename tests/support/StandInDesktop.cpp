// The stand-in desktop tools behind the tests of opening help and web pages: shell scripts
// on a search path of their own, which end as soon as their folder is gone.
#include "StandInDesktop.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

TStandInDesktop::TStandInDesktop() {
    if (const char* path = std::getenv("PATH")) path_ = path;
    if (const char* browser = std::getenv("BROWSER")) {
        browser_ = browser;
        hadBrowser_ = true;
    }
    unsetenv("BROWSER");
    setenv("PATH", dir.path().c_str(), 1);
}

TStandInDesktop::~TStandInDesktop() {
    dir.write("release", "");
    setenv("PATH", path_.c_str(), 1);
    if (hadBrowser_) setenv("BROWSER", browser_.c_str(), 1);
}

void TStandInDesktop::Tool(const std::string& name, const std::string& body) const {
    dir.write(name, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + body);
    std::filesystem::permissions(dir.file(name), std::filesystem::perms::owner_all);
}

void TStandInDesktop::Remove(const std::string& name) const { std::filesystem::remove(dir.file(name)); }

std::string TStandInDesktop::Waits(double seconds) const {
    const std::string steps = seconds < 0 ? "-1" : std::to_string(static_cast<int>(seconds * 20));
    return "n=" + steps + "\nwhile [ \"$n\" != 0 ] && [ -d \"" + dir.folder() + "\" ] && [ ! -e \"" +
           dir.file("release") + "\" ]; do sleep 0.05; n=$((n - 1)); done\n";
}

void TStandInDesktop::Lookup(double seconds, bool program) const {
    Tool("xdg-mime", Waits(seconds) + (program ? "[ \"$1 $2\" = \"query default\" ] && case \"$3\" in\n"
                                                 "text/html|x-scheme-handler/https) echo browser.desktop ;; esac\n"
                                               : "exit 0\n"));
}

void TStandInDesktop::Opener(double waitSeconds, int exitCode) const {
    Tool("xdg-open", "echo \"$1\" >> \"" + dir.file("handed") + "\"\n" + Waits(waitSeconds) + "exit " +
                         std::to_string(exitCode) + "\n");
}

std::string TStandInDesktop::Handed() const {
    std::ifstream in(dir.file("handed"));
    return std::string(std::istreambuf_iterator<char>(in), {});
}
