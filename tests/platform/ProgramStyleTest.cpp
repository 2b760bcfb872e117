// What the program's style keeps as drawn must leave the pixels its base style leaves:
// the title bars of windows inside a main window, through a change of caption, back to a
// caption met before and through a change of the active window; the controls' captions,
// in every alignment, with mnemonics shown or hidden, cut by a rectangle too small, in a
// font again after another.
#include "platform/ProgramStyle.h"
#include "support/TestApplication.h"

#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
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

TEST(ProgramStyle, TitleBarsLookAsTheStyleDrawsThemThroughCaptionAndActivationChanges) {
    EnsureTestApplication("platform_tests");
    // Both areas in one active window, so that a window in each can be the active one.
    QWidget window;
    window.resize(840, 260);
    TTwoWindows styles(QStyleFactory::create("Fusion"), &window),
        kept(ProgramStyle(QStyleFactory::create("Fusion")), &window);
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

TEST(ProgramStyle, CaptionsLookAsTheStyleDrawsThem) {
    EnsureTestApplication("platform_tests");
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion")),
        kept(ProgramStyle(QStyleFactory::create("Fusion")));
    QFont plain("Arial");
    plain.setPixelSize(15);
    QFont bold("Arial");
    bold.setPixelSize(13);
    bold.setBold(true);
    const struct {
        const char* Text;
        int Flags;
        QRect Rect;
    } captions[] = {
        {"&Ammo", Qt::AlignCenter | Qt::TextShowMnemonic, QRect(3, 2, 48, 21)},
        {"Search/&Display", Qt::AlignCenter | Qt::TextShowMnemonic, QRect(60, 2, 96, 22)},
        {"T&1", Qt::AlignCenter | Qt::TextHideMnemonic, QRect(160, 2, 20, 19)},
        {"Multiple BC", Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, QRect(3, 30, 90, 17)},
        {"Click Item To Display It ", Qt::AlignTop | Qt::AlignHCenter, QRect(0, 50, 216, 17)},
        {"B.C.", Qt::AlignRight | Qt::AlignBottom, QRect(100, 30, 61, 19)},
        {"Salt && Pepper &", Qt::AlignCenter | Qt::TextShowMnemonic, QRect(0, 72, 150, 20)},
        {"A caption far wider than its box", Qt::AlignCenter, QRect(160, 72, 60, 15)},
        {"Weight", Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, QRect(170, 30, 20, 9)},
        {"Two\nlines", Qt::AlignCenter, QRect(0, 95, 100, 40)},
    };
    QImage drawn[2];
    for (int i = 0; i < 2; ++i) {
        QStyle* style = i == 0 ? fusion.get() : kept.get();
        drawn[i] = QImage(230, 140, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < drawn[i].height(); ++y)
            for (int x = 0; x < drawn[i].width(); ++x)
                drawn[i].setPixel(x, y, qRgb(255 - x % 64, 230 - y, 200 + (x + y) % 50));
        QPainter painter(&drawn[i]);
        painter.setLayoutDirection(Qt::LeftToRight); // as a widget's painter has it
        QPalette palette = QApplication::palette();
        for (int pass = 0; pass < 3; ++pass) {
            painter.setFont(pass == 1 ? bold : plain);
            palette.setCurrentColorGroup(pass == 2 ? QPalette::Disabled : QPalette::Active);
            for (const auto& c : captions)
                style->drawItemText(&painter, c.Rect, c.Flags, palette, pass != 2, c.Text,
                                    QPalette::ButtonText);
        }
    }
    EXPECT_EQ(drawn[0], drawn[1]);
}

} // namespace
