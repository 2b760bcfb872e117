#include "platform/Messages.h"
#include "support/TestApplication.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class Messages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EnsureTestApplication("platform_tests");
    }
    void SetUp() override {
        auto& m = TMessageService::Instance();
        m.SetScripted(true);
        m.ClearSuppressed();
        m.shownTexts.clear();
        m.scriptedAnswers.clear();
    }
};

TEST_F(Messages, ScriptedAnswersThenFirstButton) {
    auto& m = TMessageService::Instance();
    m.scriptedAnswers = {mrNo};
    EXPECT_EQ(m.MessageDlg("Save?", TMsgDlgType::mtConfirmation, mbYes | mbNo), mrNo);
    EXPECT_EQ(m.MessageDlg("Save?", TMsgDlgType::mtConfirmation, mbYes | mbNo), mrYes);
    EXPECT_EQ(m.MessageDlg("Locked", TMsgDlgType::mtError, mbAbort | mbRetry), mrAbort);
    EXPECT_EQ(m.shownTexts.size(), 3u);
}

TEST_F(Messages, SuppressedForTheRestOfTheSession) {
    auto& m = TMessageService::Instance();
    m.scriptedSuppressChoices = {true};
    EXPECT_EQ(m.SuppressibleMessage("calc10", "No crossing", TMsgDlgType::mtWarning), mrOk);
    EXPECT_EQ(m.SuppressibleMessage("calc10", "No crossing", TMsgDlgType::mtWarning), mrNone);
    EXPECT_EQ(m.SuppressibleMessage("calc11", "Other", TMsgDlgType::mtWarning), mrOk);
    EXPECT_EQ(m.shownTexts.size(), 2u);
}

TEST(AnsiText, Windows1252RoundTrip) {
    const std::string degreeF = "\xB0" "F";
    EXPECT_EQ(FromAnsi(degreeF), QString::fromUtf8("\u00B0F"));
    EXPECT_EQ(ToAnsi(QString::fromUtf8("\u00B0C \u20AC")), "\xB0" "C \x80");
}

} // namespace
