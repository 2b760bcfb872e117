// The Help menu's web pages: the connection test and the opener are replaced, so that no
// test reaches the network or starts a browser.
#include "ShellFixture.h"

#include "platform/InternetConnection.h"
#include "platform/Registry.h"
#include "platform/ShellOpen.h"

#include "support/StandInDesktop.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <filesystem>

namespace {

class WebPagesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SetConnectionTest([this](const std::string& host) {
            probed.push_back(host);
            return connected;
        });
        SetUrlOpener([this](const QUrl& url) {
            handed.push_back(url.toString().toStdString());
            return openerAccepts;
        });
        Start();
        Messages().shownTexts.clear();
    }
    void TearDown() override {
        SetUrlOpener({});
        ShellTest::TearDown();
    }
    void SetAddress(const char* item, const std::string& address) {
        ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "software\\KelvaneQuillmark\\Web pages", item, address));
    }

    bool connected = false, openerAccepts = true;
    std::vector<std::string> probed, handed;
};

struct WebItem {
    const char* name;
    const char* setting;
    const char* noConnection;
    const char* couldNotOpen;
};
const WebItem Items[] = {
    {"WebUpdate1", "Web Update",
     "You must have a connection to the internet to use Web Update\r\nto check for free upgrades to the program.",
     "Could not open on-line pages.  See\r\n\"Help on Help\" for more information."},
    {"WebHelp1", "Web Help", "You must have a connection to the internet to use Web Help.",
     "Could not open on-line Help page.  See\r\n\"Help on Help\" for more information."},
    {"YouTubechannel1", "YouTube channel", "You must have a connection to the internet.",
     "Could not open YouTube channel.  See\r\n\"Help on Help\" for more information."},
};

TEST_F(WebPagesTest, WithoutAConnectionEachItemShowsItsBoxAndOpensNothing) {
    for (const WebItem& item : Items) {
        Item(item.name)->trigger();
        ASSERT_EQ(Messages().shownTexts.size(), 1u) << item.name;
        EXPECT_EQ(Messages().shownTexts[0], item.noConnection);
        Messages().shownTexts.clear();
    }
    EXPECT_TRUE(handed.empty());
    // The connection was asked about the host of each page.
    ASSERT_EQ(probed.size(), 3u);
    for (const std::string& host : probed) EXPECT_FALSE(host.empty());
}

TEST_F(WebPagesTest, WithAConnectionTheOpenerGetsTheConfiguredAddress) {
    connected = true;
    const std::string addresses[] = {"https://updates.test/quillmark?v=6", "http://help.test/online.htm",
                                     "https://video.test/channel"};
    for (int i = 0; i < 3; ++i) {
        SetAddress(Items[i].setting, addresses[i]);
        Item(Items[i].name)->trigger();
        ASSERT_EQ(handed.size(), static_cast<std::size_t>(i + 1));
        EXPECT_EQ(handed.back(), addresses[i]);
    }
    EXPECT_TRUE(Messages().shownTexts.empty());
    EXPECT_EQ(probed, (std::vector<std::string>{"updates.test", "help.test", "video.test"}));
}

TEST_F(WebPagesTest, BuiltInAddressesAreWebPages) {
    connected = true;
    for (const WebItem& item : Items) Item(item.name)->trigger();
    ASSERT_EQ(handed.size(), 3u);
    for (const std::string& url : handed) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST_F(WebPagesTest, ARefusedOpenOrAnAddressThatIsNoWebPageShowsTheItemsBox) {
    connected = true;
    const struct {
        const char* address;
        bool openerAccepts;
        bool handedOver;
    } cases[] = {
        {"https://help.test/page", false, true}, // the desktop refuses
        {"file:///etc/passwd", true, false},     // other schemes never reach the desktop
        {"/usr/bin/xterm", true, false},         // nor do local paths
        {"javascript:alert(1)", true, false},
        {"https://", true, false},               // no host
    };
    for (const auto& c : cases) {
        for (const WebItem& item : Items) {
            openerAccepts = c.openerAccepts;
            handed.clear();
            SetAddress(item.setting, c.address);
            Item(item.name)->trigger();
            EXPECT_EQ(handed.size(), c.handedOver ? 1u : 0u) << c.address;
            ASSERT_EQ(Messages().shownTexts.size(), 1u) << c.address;
            EXPECT_EQ(Messages().shownTexts[0], item.couldNotOpen) << c.address;
            Messages().shownTexts.clear();
        }
    }
}

// On a desktop slow to answer, with no browser: a Help item returns at once and the program
// goes on (a timer keeps ticking) while the desktop is asked for a program and the opener
// tries; when nothing opens the page after all, the item's box comes, once. The desktop's
// tools are stand-ins: a lookup that answers late or never, an opener that gives up.
TEST_F(WebPagesTest, OnASlowDesktopHelpReturnsAtOnceAndItsBoxComesOnce) {
    connected = true;
    SetUrlOpener({});
    TStandInDesktop desktop;
    desktop.Opener(0.3, 4);
    std::filesystem::create_directories(folder.folder() + "HelpFiles");
    folder.write("HelpFiles/qlkhelp1.htm", "<html></html>");
    const struct {
        const char* item;
        double lookupSeconds;
        bool program;
        std::string box;
    } cases[] = {
        {"Contents1", 2, false,
         "No program could be found to open the help page\r\n" + folder.folder() + "HelpFiles/qlkhelp1.htm"},
        {"WebHelp1", -1, false, Items[1].couldNotOpen},
        {"Tutorial1", 2, true,
         "No program could be found to open the help page\r\n" + folder.folder() + "HelpFiles/tutorial.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        desktop.Lookup(c.lookupSeconds, c.program);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(20);
        Item(c.item)->trigger();
        EXPECT_TRUE(Messages().shownTexts.empty());
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Messages().shownTexts.empty(); }, 10000));
        EXPECT_GT(ticks, 10);
        QTest::qWait(500);
        EXPECT_EQ(Messages().shownTexts, std::vector<std::string>{c.box});
        Messages().shownTexts.clear();
    }
    EXPECT_TRUE(handed.empty());
}

} // namespace
