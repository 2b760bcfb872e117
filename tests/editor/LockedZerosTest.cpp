// The locked-zeros notice as the exploration view meets it through the shell: its place by
// the view's anchors, its question, Yes, No and Escape, and the check box's state.
#include "editor/LockedZerosForm.h"
#include "platform/ShowModal.h"
#include "shell/LockedZerosNotice.h"
#include "support/CaptionFit.h"
#include "support/TestApplication.h"
#include "support/ControlByName.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LockedZeros : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureTestApplication("editor_tests"); }
    void SetUp() override { RegisterLockedZerosNotice(&ShowLockedZerosNotice); }
    void TearDown() override {
        SetModalHandler({});
        RegisterLockedZerosNotice(nullptr);
    }
};

enum class TPress { Yes, No, Escape };

TEST_F(LockedZeros, AnswersAndCheckBox) {
    struct Case {
        TPress press;
        bool tick, answer;
    };
    for (const Case c : {Case{TPress::Yes, false, true}, Case{TPress::No, true, false},
                         Case{TPress::Escape, false, false}, Case{TPress::Escape, true, false}}) {
        QPoint place;
        QString question;
        bool tickedAtOpening = true;
        int textHeight = 0, labelHeight = 0;
        bool boxWhole = false;
        SetModalHandler([&](QDialog& d) {
            auto& notice = dynamic_cast<TfrmLockedZeros&>(d);
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            place = d.pos();
            question = ::Control<QLabel>(notice, "lblMessage")->text();
            textHeight = ::Control<QLabel>(notice, "lblMessage")->heightForWidth(::Control<QLabel>(notice, "lblMessage")->width());
            labelHeight = ::Control<QLabel>(notice, "lblMessage")->height();
            tickedAtOpening = ::Control<QCheckBox>(notice, "cbShowMessage")->isChecked();
            boxWhole = CaptionShowsWhole(::Control<QCheckBox>(notice, "cbShowMessage"), &d);
            if (c.tick) ::Control<QCheckBox>(notice, "cbShowMessage")->click();
            switch (c.press) {
            case TPress::Yes:
                ::Control<QPushButton>(notice, "btnYes")->click();
                break;
            case TPress::No:
                ::Control<QPushButton>(notice, "btnNo")->click();
                break;
            case TPress::Escape:
                QTest::keyClick(&d, Qt::Key_Escape);
                break;
            }
            EXPECT_FALSE(d.isVisible());
            return d.result();
        });
        QWidget view;
        const TLockedZerosReply reply = AskLockedZeros(&view, 900, 1000);
        EXPECT_EQ(reply.Answer, c.answer);
        EXPECT_EQ(reply.DontShowAgain, c.tick);
        EXPECT_FALSE(tickedAtOpening);
        // Bottom 88 pixels above the view's bottom, right edge 30 pixels left of its right.
        EXPECT_EQ(place, QPoint(1000 - 429 - 30, 900 - 174 - 88));
        EXPECT_EQ(question, "The Zeroed range for all Traces are locked together.\n"
                            "Do you want all Traces to have the same zeroed range?");
        // The wrapped question shows whole.
        EXPECT_LE(textHeight, labelHeight);
        EXPECT_TRUE(boxWhole) << "the check box's caption is cut";
    }
}

TEST_F(LockedZeros, AnchorsAreTheViewsBottomRightInTheMainWindow) {
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.setGeometry(100, 50, 1000, 800);
    auto* view = new QWidget;
    QMdiSubWindow* sub = area->addSubWindow(view);
    main.show();
    sub->setGeometry(20, 30, 400, 300);
    int bottom = 0, right = 0;
    LockedZerosAnchors(view, bottom, right);
    EXPECT_EQ(bottom, main.frameGeometry().top() + 30 + 300);
    EXPECT_EQ(right, main.frameGeometry().left() + 20 + 400);
}

TEST_F(LockedZeros, NoNoticeRegisteredIsNo) {
    RegisterLockedZerosNotice(nullptr);
    bool shown = false;
    SetModalHandler([&](QDialog&) { return shown = true; });
    QWidget view;
    const TLockedZerosReply reply = AskLockedZeros(&view);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(reply.Answer);
    EXPECT_FALSE(reply.DontShowAgain);
}

} // namespace
