// The Help menu's web pages: the connection test and the opener are replaced, so that no
// test reaches the network or starts a browser.
#include "ShellFixture.h"

#include "platform/InternetConnection.h"
#include "platform/Registry.h"
#include "platform/ShellOpen.h"

#include <QAction>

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

} // namespace
