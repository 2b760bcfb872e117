// The calculation messages and the dialog that silences one code for the session.
#include "shell/CalcErrMsg.h"

#include "core/RecalcState.h"
#include "platform/Messages.h"
#include "shell/Application.h"
#include "support/CaptionFit.h"
#include "support/TestApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CalcMessages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EnsureTestApplication<TQuillmarkApplication>("shell_tests");
    }
    void SetUp() override {
        auto& m = TMessageService::Instance();
        m.SetScripted(true);
        m.shownTexts.clear();
        m.scriptedSuppressChoices.clear();
        RecalcState.CalcMsgSuppressed = {};
    }
};

TEST_F(CalcMessages, TextOfEveryCode) {
    const struct {
        int code;
        const char* start;
        std::size_t length;
    } Cases[] = {
        {2, "Bullet velocity drops below minimum value before reaching the end of the range.  Check MV", 141},
        {3, "Could not load the specified drag table.  Select another", 164},
        {4, "The muzzle velocity needed to zero at the given distance", 132},
        {5, "The bullet velocity went below the minimum for the specified drag table", 105},
        {6, "Cannot complete calculation of maximum point blank range. The bullet", 134},
        {7, "Bullet velocity drops below minimum value before reaching the zeroed or some other range.  Check", 209},
        {8, "None of the traces are active; calculation aborted.", 51},
        {10, "Bullet path does not cross the line of sight (or the set position)", 164},
        {11, "No valid sight adjustment can zero the bullet at the desired range", 163},
        {12, "The Sight Adj value has been changed slightly to make the muzzle velocity", 127},
    };
    for (const auto& c : Cases) {
        const std::string text = CalcErrorText(c.code);
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << c.code;
        EXPECT_EQ(text.size(), c.length) << c.code << ": " << text;
    }
    for (int code : {0, 1, 9, 13, -1}) EXPECT_EQ(CalcErrorText(code), "") << code;
}

TEST_F(CalcMessages, SilencedCodeStaysSilentForTheSession) {
    auto& m = TMessageService::Instance();
    m.scriptedSuppressChoices = {true};
    ShowCalcError(nullptr, "For Trace 1:\r\n\r\nfirst", 10);
    ShowCalcError(nullptr, "For Trace 3:\r\n\r\nsecond", 10);
    ShowCalcError(nullptr, "For Trace 2:\r\n\r\nother", 11);
    EXPECT_EQ(m.shownTexts, (std::vector<std::string>{"For Trace 1:\r\n\r\nfirst", "For Trace 2:\r\n\r\nother"}));
    EXPECT_TRUE(RecalcState.CalcMsgSuppressed[9]);
    EXPECT_FALSE(RecalcState.CalcMsgSuppressed[10]);
}

TEST_F(CalcMessages, DialogChoiceOnlyByOk) {
    TfrmCalcErrMsg ticked(nullptr);
    EXPECT_EQ(ticked.windowTitle(), QStringLiteral("Message"));
    ticked.SetMessage(CalcErrorText(8));
    ticked.show();
    EXPECT_EQ(ticked.findChild<QPlainTextEdit*>()->toPlainText().toStdString(), CalcErrorText(8));
    auto* check = ticked.findChild<QCheckBox*>();
    EXPECT_EQ(check->text(), QStringLiteral("Don't show this message again in this session."));
    EXPECT_TRUE(CaptionShowsWhole(check, &ticked));
    EXPECT_GE(ticked.width(), 396);
    EXPECT_EQ(ticked.height(), 194);
    EXPECT_FALSE(check->isChecked());
    check->setChecked(true);
    QTest::mouseClick(ticked.findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_TRUE(ticked.DontShowAgainChosen());

    TfrmCalcErrMsg closed(nullptr);
    closed.show();
    closed.findChild<QCheckBox*>()->setChecked(true);
    closed.reject(); // closed without OK
    EXPECT_FALSE(closed.DontShowAgainChosen());
}

} // namespace
