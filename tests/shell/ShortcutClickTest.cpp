// A button's shortcut clicks it while the key is still being handled, with one paint of
// the button after it, and leaves a shortcut two buttons share to move the focus; the
// menu bar still tells a shortcut from a lone Alt key, which would take the keyboard.
#include "shell/Application.h"
#include "support/TestApplication.h"

#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class TPaintCounter : public QObject {
  public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

class ShortcutClickTest : public ::testing::Test {
  protected:
    void SetUp() override { EnsureTestApplication<TQuillmarkApplication>("shell_tests"); }

    // A window with buttons of the given captions, shown and active.
    void Show(std::initializer_list<const char*> captions) {
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        for (const char* caption : captions) {
            auto* button = new QPushButton(caption, window_.get());
            layout->addWidget(button);
            buttons_.push_back(button);
            clicks_.push_back(0);
            const std::size_t n = buttons_.size() - 1;
            QObject::connect(button, &QPushButton::clicked, [this, n] { ++clicks_[n]; });
        }
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QWidget> window_;
    std::vector<QPushButton*> buttons_;
    std::vector<int> clicks_;
};

TEST_F(ShortcutClickTest, TheShortcutClicksItsButtonAtOnceWithOnePaint) {
    Show({"&Search", "&Display"});
    TPaintCounter paints;
    buttons_[1]->installEventFilter(&paints);
    QTest::keyClick(window_.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(clicks_, (std::vector<int>{0, 1})) << "clicked before the key's handling returns";
    QTest::qWait(150); // past Qt's animated click
    EXPECT_EQ(clicks_, (std::vector<int>{0, 1})) << "clicked once";
    EXPECT_LE(paints.Paints, 1);
    EXPECT_FALSE(buttons_[1]->isDown());
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(window_.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(clicks_, (std::vector<int>{1, 2})) << "the next shortcuts reach their buttons";
}

TEST_F(ShortcutClickTest, ADisabledButtonIsNotClickedAndASharedShortcutMovesTheFocus) {
    Show({"&Go", "&Go", "&Halt"});
    buttons_[2]->setEnabled(false);
    QTest::keyClick(window_.get(), Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(window_.get(), Qt::Key_G, Qt::AltModifier);
    QTest::qWait(150);
    EXPECT_EQ(clicks_, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(buttons_[0]->hasFocus() || buttons_[1]->hasFocus());
}

} // namespace
