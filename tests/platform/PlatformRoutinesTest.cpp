#include "platform/Colors.h"
#include "platform/Registry.h"
#include "platform/ShellOpen.h"
#include "support/TestApplication.h"
#include "support/RecordingHost.h"
#include "support/StandInDesktop.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <QSettings>
#include <QUrl>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <sstream>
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

// A local path of the longest length the shell takes (2047 characters) still opens.
const std::string LongestPath = "/tmp/" + std::string(2042, 'a');

TEST_F(ShellOpen, OpensLocalFilesAndWebPages) {
    EXPECT_TRUE(ShellOpenDocument("/opt/Quillmark/HelpFiles/qlkhelp1.htm"));
    EXPECT_TRUE(ShellOpenDocument("https://example.org/help"));
    EXPECT_TRUE(ShellOpenDocument("http://example.org/"));
    ASSERT_EQ(LongestPath.size(), 2047u);
    EXPECT_TRUE(ShellOpenDocument(LongestPath));
    ASSERT_EQ(urls.size(), 4u);
    EXPECT_EQ(urls[0], QUrl::fromLocalFile(QStringLiteral("/opt/Quillmark/HelpFiles/qlkhelp1.htm")));
    EXPECT_EQ(urls[1].scheme(), QStringLiteral("https"));
    EXPECT_EQ(urls[3].toLocalFile().size(), 2047);
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(ShellOpen, RefusesOtherAddressesWithABeep) {
    for (const std::string& path : {std::string("ftp://example.org/file"), std::string("javascript:alert(1)"),
                                    std::string(), LongestPath + "a", LongestPath + std::string(100, 'a')})
        EXPECT_FALSE(ShellOpenDocument(path)) << path.size() << " " << path.substr(0, 30);
    EXPECT_TRUE(urls.empty());
    EXPECT_EQ(host.beeps, 5);
}

// The desktop's own opener, with stand-ins of the desktop's tools as the only programs on
// the path: "xdg-mime" names the program set up for a kind of page (or none), at once, late
// or never; "xdg-open" writes down what it was handed and then waits, as one that has
// started a browser does, or gives up after a while. No browser starts.
class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        SetHost(&host);
        SetUrlOpener({});
        desktop.Opener(-1, 0);
    }
    void TearDown() override { SetHost(nullptr); }
    void Lookup(double seconds, bool program) { desktop.Lookup(seconds, program); }
    // Hands the pages on together and runs the event loop until the opener was handed each
    // of them or a failure was told (at most 10 seconds), and a little longer to see that
    // nothing more comes. A timer ticks meanwhile: while the desktop is slow to answer, the
    // program goes on.
    void Open(const std::vector<std::string>& pages) {
        failures = ticks = ticksBeforeOutcome = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
        timer.start(20);
        for (const std::string& page : pages)
            EXPECT_TRUE(ShellOpenDocument(page, [this] {
                ++failures;
                EXPECT_EQ(host.beeps, failures); // the beep comes first
            }));
        EXPECT_EQ(failures, 0) << "the failure is told later, from the event loop";
        EXPECT_TRUE(QTest::qWaitFor([&] { return failures > 0 || Handed().size() == pages.size(); }, 10000));
        ticksBeforeOutcome = ticks;
        QTest::qWait(400);
    }
    // What the stand-in opener was handed, in the order of the texts.
    std::vector<std::string> Handed() const {
        std::vector<std::string> lines;
        std::istringstream in(desktop.Handed());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    TStandInDesktop desktop;
    RecordingHost host;
    int failures = 0, ticks = 0, ticksBeforeOutcome = 0;
};

// With no program for the page, the failure is told once, however long the desktop takes
// to say so, and the opener is never started (it would have been waited for until it gave
// up); the program goes on meanwhile.
TEST_F(DesktopOpener, APageNothingCanOpenIsToldOnceWithoutStartingTheOpener) {
    // The late answer comes well within the program's 3 s, even on a loaded machine.
    for (const double seconds : {0.0, 1.0}) {
        SCOPED_TRACE(seconds);
        host.beeps = 0;
        Lookup(seconds, false);
        Open({"/opt/Quillmark/HelpFiles/qlkhelp1.htm"});
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(host.beeps, 1);
        EXPECT_TRUE(Handed().empty());
        if (seconds > 0) {
            EXPECT_GT(ticksBeforeOutcome, 10);
        }
    }
}

// A page that a program of the desktop takes is handed to the opener, and the call returns
// while the opener still runs: the program is not held up by the browser it starts. A
// lookup that answers late is waited for; one that never answers names no program, and the
// page is handed on all the same.
TEST_F(DesktopOpener, APageTheDesktopCanOpenIsHandedOver) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
    };
    const Case cases[] = {
        {"the desktop's program for the page's kind", [this] { Lookup(0, true); }},
        {"the desktop's program, named late", [this] { Lookup(1, true); }},
        {"a lookup that never answers", [this] { Lookup(-1, false); }},
        {"the user's browser", [] { qputenv("BROWSER", "browser"); }},
        {"the system's browser", [this] { desktop.Tool("x-www-browser", "exit 0\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.Remove("handed");
        desktop.Remove("xdg-mime");
        desktop.Remove("x-www-browser");
        qunsetenv("BROWSER");
        c.setUp();
        const std::vector<std::string> pages = {"/opt/Quillmark/HelpFiles/qlkhelp1.htm",
                                                "https://example.org/help?q=a%20b"};
        Open(pages);
        EXPECT_EQ(Handed(), pages);
        EXPECT_EQ(failures, 0);
    }
    qunsetenv("BROWSER");
    EXPECT_EQ(host.beeps, 0);
}

// An opener that gives up after it has started (it found no browser after all) is heard:
// the failure is told once, after the lookup named a program late or never answered.
TEST_F(DesktopOpener, AnOpenerThatGivesUpIsToldOnce) {
    desktop.Opener(0.3, 4);
    for (const double seconds : {2.0, -1.0}) {
        SCOPED_TRACE(seconds);
        host.beeps = 0;
        desktop.Remove("handed");
        Lookup(seconds, true);
        Open({"https://example.org/help"});
        EXPECT_TRUE(QTest::qWaitFor([this] { return failures > 0; }, 2000));
        QTest::qWait(400);
        EXPECT_EQ(Handed(), std::vector<std::string>{"https://example.org/help"});
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(host.beeps, 1);
        EXPECT_GT(ticks, 10);
    }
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
