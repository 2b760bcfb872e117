// The library's disclaimer: the dialog itself (caption, size, buttons, placement, the
// file's lines and an unreadable file), and when the main window's View command shows it:
// at the first opening of the run, again after a Cancel, never once accepted, and never
// when a library file is missing.
#include "LibraryWindowFixture.h"

#include "core/SharedState.h"
#include "core/ViewState.h"
#include "library/LibraryFiles.h"
#include "library/ui/AbDataForm.h"
#include "library/ui/DisclaimForm.h"
#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "shell/Application.h"
#include "support/ControlByName.h"
#include "support/TestApplication.h"

#include <QAction>
#include <QPushButton>
#include <filesystem>

namespace {

TEST_F(PictureTest, TheDisclaimerWritesEachLineOfItsFile) {
    // Windows-1252 text with CR LF, LF and CR line ends and an empty line.
    folder.write(ABMsgFileName, "First line \xA9 maker\r\nSecond\n\rFourth\rFifth");
    log.clear();
    ShowDisclaimerMsg(*canvas, folder.folder());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"First line \xA9 maker", "Second", "", "Fourth", "Fifth"}));
    for (int line : {0, 1, 3, 4})
        EXPECT_TRUE(LogHas("TextOut 5," + std::to_string(5 + 18 * line) + " ")) << line;

    // A file that cannot be read is reported and nothing is drawn.
    std::filesystem::remove(folder.file(ABMsgFileName));
    std::filesystem::create_directory(folder.file(ABMsgFileName));
    TMessageService& messages = TMessageService::Instance();
    SetHost(&messages);
    messages.SetScripted(true);
    messages.shownTexts.clear();
    log.clear();
    ShowDisclaimerMsg(*canvas, folder.folder());
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(messages.shownTexts, std::vector<std::string>{"Exception in File_io ShowDisclaimerMsg()"});
}

TEST(DisclaimForm, CaptionSizeButtonsAndPlacement) {
    EnsureTestApplication<TQuillmarkApplication>("library_ui_tests");
    TDisclaimForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ammo/Bullet Data Disclaimer"));
    EXPECT_EQ(form.size(), QSize(535, 360));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(Control<QPushButton>(form, "OKBtn")->text(), QStringLiteral("OK"));
    EXPECT_EQ(Control<QPushButton>(form, "CancelBtn")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(Control<QPushButton>(form, "HelpBtn")->text(), QStringLiteral("Mfg. List"));
    EXPECT_EQ(HelpContextOf(Control<QPushButton>(form, "HelpBtn")), 81);
    const struct {
        QRect main;
        QPoint at;
    } cases[] = {
        {QRect(100, 50, 1000, 800), QPoint(100 + 232, 50 + 220)}, // centred
        {QRect(0, 0, 600, 400), QPoint(32, 30)},                  // not above y 30
        {QRect(-300, 10, 600, 300), QPoint(20, 30)},              // nor left of x 20
    };
    for (const auto& c : cases) {
        form.PlaceOver(c.main);
        EXPECT_EQ(form.pos(), c.at) << c.main.x() << "," << c.main.y();
    }
}

class DisclaimerTest : public LibraryWindowTest {
  protected:
    // Answers the disclaimer with one of its buttons and counts how often it was shown.
    void Answer(const char* button) {
        answerDialog = [this, button](QDialog& d) {
            auto* form = qobject_cast<TDisclaimForm*>(&d);
            if (!form) return static_cast<int>(QDialog::Rejected);
            ++shown;
            placedAt = form->pos();
            Control<QPushButton>(*form, button)->click();
            return form->result();
        };
    }
    int shown = 0;
    QPoint placedAt;
};

TEST_F(DisclaimerTest, ShownAtTheFirstOpeningUntilAccepted) {
    ASSERT_TRUE(ViewState.DisclaimerPending); // from the start of the run
    form->setGeometry(100, 100, 900, 700);

    // Cancel: the view stays closed, nothing more is said, the disclaimer stays pending.
    Answer("CancelBtn");
    form->AmmoBulletData1Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(form->ViewItem(TViewId::AmmoData)->isChecked());
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(ViewState.DisclaimerPending);
    EXPECT_GE(placedAt.x(), 20);
    EXPECT_GE(placedAt.y(), 30);

    // Asked again; OK opens the view.
    Answer("OKBtn");
    form->AmmoBulletData1Click();
    EXPECT_EQ(shown, 2);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(form->ViewItem(TViewId::AmmoData)->isChecked());
    EXPECT_FALSE(ViewState.DisclaimerPending);

    // Closed and opened again in the same run: no disclaimer.
    form->AmmoBulletData1Click();
    EXPECT_EQ(View(), nullptr);
    form->AmmoBulletData1Click();
    EXPECT_EQ(shown, 2);
    EXPECT_NE(View(), nullptr);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DisclaimerTest, AMissingFileIsReportedWithoutTheDisclaimer) {
    Answer("OKBtn");
    for (const char* missing : {ABBulFileName, ABMsgFileName}) {
        WriteLibrary();
        std::filesystem::remove(folder.file(missing));
        form->AmmoBulletData1Click();
        EXPECT_EQ(Shown(), std::vector<std::string>{"Missing one or more Database files."}) << missing;
        EXPECT_EQ(shown, 0) << missing;
        EXPECT_EQ(View(), nullptr) << missing;
        EXPECT_TRUE(ViewState.DisclaimerPending);
    }
}

} // namespace
