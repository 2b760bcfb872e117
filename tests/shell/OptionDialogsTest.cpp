// The colour and printing option dialogs: margin lists in both unit systems, the
// orientation group and the print set-up, the heading choice, what OK stores and Cancel
// keeps, and the working copy of the window colours.
#include "ShellFixture.h"

#include "core/DesktopSettings.h"
#include "core/FieldLimits.h"
#include "core/PrintState.h"
#include "core/ViewSettings.h"
#include "platform/Colors.h"
#include "platform/ShowModal.h"
#include "shell/ColorSetForm.h"
#include "shell/PageDlgForm.h"
#include "support/ControlByName.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class OptionDialogsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Start();
        dialogs.clear(); // the start-up's about box
    }
    QColor answerPicked;
    void SetMetric(bool metric) {
        SharedState.MetricUnits = metric;
        SetUnitLabels();
    }
};

TEST_F(OptionDialogsTest, MarginListsAndTheNearestEntryInBothUnitSystems) {
    struct Case {
        bool metric;
        int stored;
        int entries;
        const char *first, *last, *selected;
        int storedByOk;
    } cases[] = {
        {false, 50, 16, "0.5", "2.0", "0.5", 50},
        {false, 255, 16, "0.5", "2.0", "2.0", 200},
        {false, 75, 16, "0.5", "2.0", "0.7", 70}, // 0.75 lies between 0.7 and 0.8: the first wins
        {true, 50, 8, "1.5", "5.0", "1.5", 59},   // 1.27 cm
        {true, 100, 8, "1.5", "5.0", "2.5", 98},  // 2.54 cm
    };
    for (const Case& c : cases) {
        SetMetric(c.metric);
        DesktopSettings.PrintMargins = {c.stored, c.stored, c.stored, c.stored};
        TPageDlgForm dialog;
        dialog.LoadSettings();
        SCOPED_TRACE(std::to_string(c.metric) + " " + std::to_string(c.stored));
        for (const char* margin : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
            const QComboBox* box = Control<QComboBox>(dialog, margin);
            ASSERT_EQ(box->count(), c.entries);
            EXPECT_EQ(box->itemText(0), c.first);
            EXPECT_EQ(box->itemText(c.entries - 1), c.last);
            EXPECT_EQ(box->currentText(), c.selected);
            EXPECT_FALSE(box->isEditable()); // typed text never becomes a margin
        }
        EXPECT_EQ(Control<QLabel>(dialog, "UnitLabel1")->text(), c.metric ? "cm" : "inches");
        dialog.OKBtnClick();
        EXPECT_EQ(DesktopSettings.PrintMargins, (std::array<int, 4>{c.storedByOk, c.storedByOk, c.storedByOk, c.storedByOk}));
    }
}

TEST_F(OptionDialogsTest, OrientationIsStoredByOkOnlyAndGivesWayToThePrintSetup) {
    DesktopSettings.PrintAllowSetup = false;
    DesktopSettings.PrintPortrait = true;
    {
        TPageDlgForm dialog;
        dialog.LoadSettings();
        EXPECT_TRUE(Control<QRadioButton>(dialog, "PortraitBtn")->isChecked());
        Control<QRadioButton>(dialog, "LandscapeBtn")->click();
        dialog.CancelBtnClick();
        EXPECT_TRUE(DesktopSettings.PrintPortrait); // cancelled: nothing changed
    }
    {
        TPageDlgForm dialog;
        dialog.LoadSettings();
        Control<QRadioButton>(dialog, "LandscapeBtn")->click();
        Control<QCheckBox>(dialog, "CheckBoxSetup")->click(); // the report system's own set-up takes the orientation
        EXPECT_FALSE(Control<QGroupBox>(dialog, "RadioGroup2")->isEnabled());
        EXPECT_FALSE(Control<QRadioButton>(dialog, "PortraitBtn")->isChecked());
        EXPECT_FALSE(Control<QRadioButton>(dialog, "LandscapeBtn")->isChecked());
        Control<QCheckBox>(dialog, "CheckBoxSetup")->click();
        EXPECT_TRUE(Control<QGroupBox>(dialog, "RadioGroup2")->isEnabled());
        EXPECT_TRUE(Control<QRadioButton>(dialog, "PortraitBtn")->isChecked()); // the stored orientation again
        Control<QRadioButton>(dialog, "LandscapeBtn")->click();
        dialog.OKBtnClick();
        EXPECT_FALSE(DesktopSettings.PrintPortrait);
        EXPECT_FALSE(DesktopSettings.PrintAllowSetup);
    }
}

TEST_F(OptionDialogsTest, HeadingBandingAndSwitchesAreStoredByOk) {
    DesktopSettings.UseCustomHeading = true;
    DesktopSettings.CustomPrintHeading = "Club Range";
    TPageDlgForm dialog;
    dialog.LoadSettings();
    EXPECT_EQ(Control<QLineEdit>(dialog, "Edit1")->text(), "Club Range");
    EXPECT_TRUE(Control<QLineEdit>(dialog, "Edit1")->isEnabled());
    Control<QRadioButton>(dialog, "DefaultRadioBtn")->click();
    EXPECT_EQ(Control<QLineEdit>(dialog, "Edit1")->text(), "Quillmark");
    EXPECT_TRUE(Control<QLineEdit>(dialog, "Edit1")->font().italic());
    EXPECT_FALSE(Control<QLineEdit>(dialog, "Edit1")->isEnabled());
    Control<QComboBox>(dialog, "ComboBoxBanding")->setCurrentIndex(4);
    Control<QCheckBox>(dialog, "CheckBoxPreview")->setChecked(false);
    dialog.OKBtnClick();
    EXPECT_FALSE(DesktopSettings.UseCustomHeading);
    EXPECT_EQ(DesktopSettings.CustomPrintHeading.str(), "Quillmark"); // a later "Custom Heading" starts from it
    EXPECT_EQ(PrintHeadingText(), "Quillmark");
    EXPECT_EQ(DesktopSettings.PrintBandingIndex, 4);
    EXPECT_EQ(DesktopSettings.PrintBandingColor, 0x0000FFu);
    EXPECT_FALSE(DesktopSettings.PrintPreview);
}

TEST_F(OptionDialogsTest, ColoursChangeOnApplyOnly) {
    const TColor editBefore = DesktopSettings.EditBoxColor, frameBefore = DesktopSettings.FrameWindowColor;
    answerPicked = QColor(0x12, 0x34, 0x56);
    SetModalHandler([this](QDialog& dialog) {
        dialogs.push_back(dialog.objectName().toStdString());
        if (auto* picker = qobject_cast<QColorDialog*>(&dialog)) picker->setCurrentColor(answerPicked);
        return static_cast<int>(QDialog::Accepted);
    });
    {
        TColorSetForm dialog;
        Control<QRadioButton>(dialog, "RadioButton8")->click();
        dialog.Button3Click();
        dialog.Button2Click(); // Cancel
    }
    EXPECT_EQ(DesktopSettings.EditBoxColor, editBefore);
    TColorSetForm dialog;
    Control<QRadioButton>(dialog, "RadioButton8")->click();
    dialog.Button3Click();
    EXPECT_EQ(dialog.WorkColor(8), 0x563412u);
    EXPECT_EQ(DesktopSettings.EditBoxColor, editBefore); // only the working copy so far
    dialog.Button1Click();
    EXPECT_EQ(DesktopSettings.EditBoxColor, 0x563412u);
    EXPECT_EQ(DesktopSettings.ActiveEditColor, 0x563412u);
    EXPECT_EQ(DesktopSettings.FrameWindowColor, frameBefore);
    EXPECT_EQ(DesktopSettings.ColorScheme, 0);
}

// The colour menu checks the scheme chosen last, the custom colours once their dialog
// applied them, and only that item.
TEST_F(OptionDialogsTest, TheColourMenuChecksTheSchemeChosenLast) {
    SetModalHandler([](QDialog& dialog) {
        if (auto* colours = qobject_cast<TColorSetForm*>(&dialog)) colours->Button1Click();
        return dialog.result();
    });
    const char* const items[] = {"Customcolor1", "Desktopcolors1", "N2Desktopcolors1", "N3Desktopcolors1"};
    for (const char* chosen : {"N3Desktopcolors1", "Customcolor1", "Desktopcolors1", "Customcolor1", "N2Desktopcolors1"}) {
        SCOPED_TRACE(chosen);
        Item(chosen)->trigger();
        for (const char* item : items) EXPECT_EQ(Item(item)->isChecked(), std::string(item) == chosen) << item;
    }
}

TEST_F(OptionDialogsTest, MenuItemsOpenTheDialogs) {
    Item("Customcolor1")->trigger();
    Item("PrintingOptions1")->trigger();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"ColorSetForm", "PageDlgForm"}));
}

} // namespace
