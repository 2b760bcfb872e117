#include "platform/Colors.h"
#include "platform/Registry.h"
#include "platform/ShellOpen.h"
#include "support/TestApplication.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPalette>
#include <QSettings>
#include <QUrl>
#include <gtest/gtest.h>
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

class TUrlRecorder : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

class ShellOpen : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        SetHost(&host);
        for (const char* scheme : {"file", "http", "https", "ftp"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    }
    void TearDown() override {
        for (const char* scheme : {"file", "http", "https", "ftp"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        SetHost(nullptr);
    }
    RecordingHost host;
    TUrlRecorder recorder;
};

TEST_F(ShellOpen, OpensLocalFilesAndWebPages) {
    EXPECT_TRUE(ShellOpenDocument("/opt/Quillmark/HelpFiles/qlkhelp1.htm"));
    EXPECT_TRUE(ShellOpenDocument("https://example.org/help"));
    EXPECT_TRUE(ShellOpenDocument("http://example.org/"));
    ASSERT_EQ(recorder.urls.size(), 3u);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(QStringLiteral("/opt/Quillmark/HelpFiles/qlkhelp1.htm")));
    EXPECT_EQ(recorder.urls[1].scheme(), QStringLiteral("https"));
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(ShellOpen, RefusesOtherAddressesWithABeep) {
    for (const std::string& path : {std::string("ftp://example.org/file"), std::string("javascript:alert(1)"),
                                    std::string(), "/tmp/" + std::string(2048, 'a')})
        EXPECT_FALSE(ShellOpenDocument(path)) << path.substr(0, 30);
    EXPECT_TRUE(recorder.urls.empty());
    EXPECT_EQ(host.beeps, 4);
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

#include "PlatformRoutinesTest.moc"
