// "BC Options" on its own: its form, captions and help, the choice the captions offer,
// the check box taken over at the first activation only, and what OK, Cancel and Escape
// leave in its state.
#include "library/ui/BCsOptions.h"

#include "platform/HelpContext.h"
#include "platform/Messages.h"
#include "shell/Application.h"
#include "support/ControlByName.h"
#include "support/TestApplication.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class BCsOptionsTest : public ::testing::Test {
  protected:
    BCsOptionsTest() {
        EnsureTestApplication<TQuillmarkApplication>("library_ui_tests");
        dialog = std::make_unique<TFrmBCsOptions>();
    }
    void TearDown() override { SetHelpHook({}); }
    std::unique_ptr<TFrmBCsOptions> dialog;
};

TEST_F(BCsOptionsTest, FormAsCreated) {
    EXPECT_EQ(dialog->objectName(), "FrmBCsOptions");
    EXPECT_EQ(dialog->windowTitle(), "BC Options");
    EXPECT_EQ(dialog->size(), QSize(317, 208));
    EXPECT_EQ(Control<QLabel>(*dialog, "lblInto")->text(),
              "Select either the standard G1 BC or the more accurate alternative for this bullet.");
    EXPECT_EQ(ToAnsi(Control<QCheckBox>(*dialog, "CheckBoxShowOption")->text()),
              "Use the same selection for the rest of this session and don\x92t show this option.");
    EXPECT_EQ(Control<QRadioButton>(*dialog, "RadioButtonUseG1")->text(), "Use G1 BC: 0.xxx");
    EXPECT_EQ(Control<QRadioButton>(*dialog, "RadioButtonUseOtherBC")->text(), "Use G7 BC: 0.xxx");
    EXPECT_TRUE(Control<QRadioButton>(*dialog, "RadioButtonUseOtherBC")->isChecked());
    EXPECT_EQ(Control<QPushButton>(*dialog, "bbnOK")->text(), "&OK");
    EXPECT_EQ(Control<QPushButton>(*dialog, "bbnCancel")->text(), "&Cancel");
    EXPECT_EQ(Control<QPushButton>(*dialog, "bbnHelp")->text(), "&Help");
    EXPECT_FALSE(dialog->WasActivated() || dialog->SameForRunChosen());
    EXPECT_EQ(dialog->GetChoice(), bcG7);
    EXPECT_TRUE(dialog->WasCanceled());
    EXPECT_TRUE(dialog->OtherFunctionName().empty());
    EXPECT_EQ(HelpContextOf(dialog.get()), 136);
    for (QWidget* w : dialog->findChildren<QWidget*>())
        EXPECT_EQ(HelpContextOf(w), 136) << w->objectName().toStdString();

    int asked = 0;
    SetHelpHook([&asked](std::uint16_t, int data, bool&) {
        asked = data;
        return true;
    });
    Control<QPushButton>(*dialog, "bbnHelp")->click();
    EXPECT_EQ(asked, 136);
}

TEST_F(BCsOptionsTest, CaptionsDecideWhatTheAlternativeIs) {
    dialog->SetG1BC("0.462");
    EXPECT_EQ(Control<QRadioButton>(*dialog, "RadioButtonUseG1")->text(), "Use G1 BC: 0.462");
    dialog->SetOtherName("MyDrag");
    dialog->SetOtherBC("0.300");
    EXPECT_EQ(Control<QRadioButton>(*dialog, "RadioButtonUseOtherBC")->text(), "Use MyDrag BC: 0.300");
    EXPECT_EQ(dialog->GetChoice(), bcCustom);
    dialog->SetG7BC("0.243");
    EXPECT_EQ(Control<QRadioButton>(*dialog, "RadioButtonUseOtherBC")->text(), "Use G7 BC: 0.243");
    EXPECT_EQ(dialog->GetChoice(), bcG7);
    Control<QRadioButton>(*dialog, "RadioButtonUseG1")->setChecked(true);
    EXPECT_EQ(dialog->GetChoice(), bcG1);
}

TEST_F(BCsOptionsTest, ClosingLeavesTheAnswerInItsState) {
    // The box shows the remembered flag at the first activation, and only then.
    dialog->SetSameForRun(true);
    dialog->show();
    EXPECT_TRUE(dialog->WasActivated());
    EXPECT_TRUE(Control<QCheckBox>(*dialog, "CheckBoxShowOption")->isChecked());
    QTest::mouseClick(Control<QCheckBox>(*dialog, "CheckBoxShowOption"), Qt::LeftButton, {},
                      QPoint(200, 17)); // on the wrapped caption
    EXPECT_FALSE(Control<QCheckBox>(*dialog, "CheckBoxShowOption")->isChecked());
    Control<QCheckBox>(*dialog, "CheckBoxShowOption")->setChecked(true);
    Control<QPushButton>(*dialog, "bbnOK")->click();
    EXPECT_TRUE(dialog->SameForRunChosen());
    EXPECT_FALSE(dialog->WasCanceled());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    dialog->SetSameForRun(false);
    dialog->show();
    EXPECT_TRUE(Control<QCheckBox>(*dialog, "CheckBoxShowOption")->isChecked()); // not taken over again
    Control<QPushButton>(*dialog, "bbnCancel")->click();
    EXPECT_FALSE(dialog->SameForRunChosen());
    EXPECT_TRUE(dialog->WasCanceled());

    // Escape: a cancel that never reached the buttons.
    TFrmBCsOptions escaped;
    escaped.show();
    Control<QCheckBox>(escaped, "CheckBoxShowOption")->setChecked(true);
    QTest::keyClick(&escaped, Qt::Key_Escape);
    EXPECT_FALSE(escaped.isVisible());
    EXPECT_TRUE(escaped.WasCanceled());
    EXPECT_FALSE(escaped.SameForRunChosen());
}

} // namespace
