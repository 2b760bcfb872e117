#include "platform/Colors.h"
#include "platform/Registry.h"
#include "platform/ShellOpen.h"
#include "support/TestApplication.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QPalette>
#include <QThread>
#include <QSettings>
#include <QUrl>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

void EnsureApplication() { EnsureTestApplication("platform_tests"); }

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.folder()));
    }
    TempFolder dir;
};

TEST_F(Registry, WritesAndReadsStringsUnderTheirKey) {
    const std::string key = "software\\KelvaneQuillmark";
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key, "Folder"), "");
    EXPECT_TRUE(RegWriteString(HKEY_CURRENT_USER, key, "Folder", "/opt/Quillmark/"));
    EXPECT_TRUE(RegWriteString(HKEY_CURRENT_USER, key, "Name", "Caf\xE9"));
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key, "Folder"), "/opt/Quillmark/");
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, key, "Name"), "Caf\xE9");
    // Another key holds its own values.
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, "software\\BrenikVeltar31", "Folder"), "");
}

class ShellOpen : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        SetHost(&host);
        SetUrlOpener([this](const QUrl& url) {
            urls.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpener({});
        SetHost(nullptr);
    }
    RecordingHost host;
    std::vector<QUrl> urls;
};

TEST_F(ShellOpen, OpensLocalFilesAndWebPages) {
    EXPECT_TRUE(ShellOpenDocument("/opt/Quillmark/HelpFiles/qlkhelp1.htm"));
    EXPECT_TRUE(ShellOpenDocument("https://example.org/help"));
    EXPECT_TRUE(ShellOpenDocument("http://example.org/"));
    ASSERT_EQ(urls.size(), 3u);
    EXPECT_EQ(urls[0], QUrl::fromLocalFile(QStringLiteral("/opt/Quillmark/HelpFiles/qlkhelp1.htm")));
    EXPECT_EQ(urls[1].scheme(), QStringLiteral("https"));
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(ShellOpen, RefusesOtherAddressesWithABeep) {
    for (const std::string& path : {std::string("ftp://example.org/file"), std::string("javascript:alert(1)"),
                                    std::string(), "/tmp/" + std::string(2048, 'a')})
        EXPECT_FALSE(ShellOpenDocument(path)) << path.substr(0, 30);
    EXPECT_TRUE(urls.empty());
    EXPECT_EQ(host.beeps, 4);
}

// The desktop's own opener, with stand-ins of the desktop's tools as the only programs on the
// path: "xdg-mime" names the program set up for a kind of page (or none), and "xdg-open"
// records what it was handed and then waits, as one that has started a browser does, until
// the test lets it go. No browser starts.
class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        SetHost(&host);
        SetUrlOpener({});
        path = qgetenv("PATH");
        browser = qgetenv("BROWSER");
        qunsetenv("BROWSER");
        qputenv("PATH", QByteArray::fromStdString(dir.path().string()));
        // It also leaves once its folder is gone.
        Tool("xdg-open", "echo \"$1\" >> \"" + dir.file("handed") + "\"\n"
                         "while [ -d \"" + dir.folder() + "\" ] && [ ! -e \"" + dir.file("release") +
                             "\" ]; do sleep 0.05; done\n");
    }
    void TearDown() override {
        dir.write("release", "");
        qputenv("PATH", path);
        if (!browser.isNull()) qputenv("BROWSER", browser);
        SetHost(nullptr);
    }
    // A stand-in program of the desktop; the tools it uses come from the system's folders.
    void Tool(const std::string& name, const std::string& body) {
        dir.write(name, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + body);
        std::filesystem::permissions(dir.file(name), std::filesystem::perms::owner_all);
    }
    // What the opener was handed, once it has written it down (the opener runs on its own).
    std::string Handed() const {
        for (int n = 0; n < 250 && !std::filesystem::exists(dir.file("handed")); ++n) QThread::msleep(20);
        std::ifstream in(dir.file("handed"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TempFolder dir;
    RecordingHost host;
    QByteArray path, browser;
};

// With no program for the page, the answer comes from the desktop's list of programs at
// once: the opener is never started (it would have been waited for until it gave up).
TEST_F(DesktopOpener, APageNothingCanOpenIsRefusedWithoutStartingTheOpener) {
    Tool("xdg-mime", "exit 0\n"); // no program is set up for any kind of page
    EXPECT_FALSE(ShellOpenDocument("/opt/Quillmark/HelpFiles/qlkhelp1.htm"));
    EXPECT_FALSE(ShellOpenDocument("https://example.org/help"));
    EXPECT_EQ(host.beeps, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("handed")));
}

// A page that a program of the desktop takes is handed to the opener, and the call returns
// while the opener still runs: the program is not held up by the browser it starts.
TEST_F(DesktopOpener, APageTheDesktopCanOpenIsHandedOverAtOnce) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"the desktop's program for the page's kind",
         [this] {
             Tool("xdg-mime", "[ \"$1 $2\" = \"query default\" ] && case \"$3\" in\n"
                                "text/html|x-scheme-handler/https) echo browser.desktop ;; esac\n");
         }},
        {"the user's browser", [] { qputenv("BROWSER", "browser"); }},
        {"the system's browser", [this] { Tool("x-www-browser", "exit 0\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.file("handed"));
        std::filesystem::remove(dir.file("xdg-mime"));
        std::filesystem::remove(dir.file("x-www-browser"));
        qunsetenv("BROWSER");
        c.setUp();
        EXPECT_TRUE(ShellOpenDocument("/opt/Quillmark/HelpFiles/qlkhelp1.htm"));
        EXPECT_EQ(Handed(), "/opt/Quillmark/HelpFiles/qlkhelp1.htm\n");
        std::filesystem::remove(dir.file("handed"));
        EXPECT_TRUE(ShellOpenDocument("https://example.org/help?q=a%20b"));
        EXPECT_EQ(Handed(), "https://example.org/help?q=a%20b\n");
    }
    EXPECT_EQ(host.beeps, 0);
}

TEST(Colors, ConvertBothWaysAndKeepDesktopColours) {
    EnsureApplication();
    EXPECT_EQ(ColorToQColor(0x0000FF), QColor(255, 0, 0)); // TColor is blue-green-red
    EXPECT_EQ(QColorToColor(QColor(0, 128, 255)), 0xFF8000u);
    const QColor face = ColorToQColor(clBtnFace);
    EXPECT_EQ(face, QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(QColorToColor(face, clBtnFace), clBtnFace);
    EXPECT_EQ(QColorToColor(QColor(1, 2, 3), clBtnFace), 0x030201u);
    InstallSystemColorResolver();
    EXPECT_EQ(ResolveColor(clWindow), QColorToColor(QApplication::palette().color(QPalette::Base)));
    SetSystemColorResolver(nullptr);
}

} // namespace
