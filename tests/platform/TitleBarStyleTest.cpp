// The title bars of windows inside a main window, drawn once per look and copied after,
// must leave the pixels the style itself leaves: through a change of caption, back to a
// caption met before, and through a change of the active window.
#include "platform/TitleBarStyle.h"
#include "support/TestApplication.h"

#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An MDI area of two windows whose title bars the given style draws.
struct TTwoWindows {
    TTwoWindows(QStyle* style, QWidget* parent) : Style(style), Area(new QMdiArea(parent)) {
        Area->resize(420, 260);
        for (int i = 0; i < 2; ++i) {
            Windows[i] = Area->addSubWindow(new QLabel("contents"));
            Windows[i]->setStyle(Style.get());
            Windows[i]->setGeometry(10 + 150 * i, 10 + 40 * i, 240, 140);
        }
    }
    std::unique_ptr<QStyle> Style;
    QMdiArea* Area;
    QMdiSubWindow* Windows[2] = {};
};

TEST(TitleBarStyle, TitleBarsLookAsTheStyleDrawsThemThroughCaptionAndActivationChanges) {
    EnsureTestApplication("platform_tests");
    // Both areas in one active window, so that a window in each can be the active one.
    QWidget window;
    window.resize(840, 260);
    TTwoWindows styles(QStyleFactory::create("Fusion"), &window),
        kept(KeepingTitleBarsDrawn(QStyleFactory::create("Fusion")), &window);
    kept.Area->move(420, 0);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto step = [&](const char* name, auto change) {
        change(styles);
        change(kept);
        QApplication::processEvents();
        EXPECT_EQ(styles.Area->grab().toImage(), kept.Area->grab().toImage()) << name;
    };
    step("opened", [](TTwoWindows& w) {
        w.Windows[0]->setWindowTitle("Bullet Search");
        w.Windows[1]->setWindowTitle("Report");
    });
    step("the first active", [](TTwoWindows& w) { w.Area->setActiveSubWindow(w.Windows[0]); });
    step("its caption changed", [](TTwoWindows& w) { w.Windows[0]->setWindowTitle("Bullet Library"); });
    step("its caption back", [](TTwoWindows& w) { w.Windows[0]->setWindowTitle("Bullet Search"); });
    step("the second active", [](TTwoWindows& w) { w.Area->setActiveSubWindow(w.Windows[1]); });
    step("the first wider", [](TTwoWindows& w) { w.Windows[0]->resize(300, 140); });
}

} // namespace
