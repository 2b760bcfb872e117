// The Find list and the rows each mode makes inputs, the solved values, the sight-unit
// relabelling, the drag-table caption and the spin-drift and Coriolis panels.
#include "TraceWindowFixture.h"

#include "core/FieldLimits.h"
#include "core/SharedState.h"
#include "editor/EditorState.h"
#include "core/DesktopSettings.h"
#include "platform/Colors.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

class SolveModeTest : public TraceWindowTest {
protected:
    // The Find button, then a click on the list's item of the mode.
    void ChooseMode(int mode) {
        ClickFindButton();
        ASSERT_TRUE(form->FindMode().ListOpen());
        QListWidget* list = FindList();
        ASSERT_TRUE(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(mode)).center());
    }
    bool RowEnabled(int n) const {
        return form->FieldLabel(n)->isEnabled() && Edit(n)->isEnabled() &&
               (!form->FieldUnitLabel(n) || form->FieldUnitLabel(n)->isEnabled());
    }
    bool RowDisabled(int n) const {
        return !form->FieldLabel(n)->isEnabled() && !Edit(n)->isEnabled() &&
               (!form->FieldUnitLabel(n) || !form->FieldUnitLabel(n)->isEnabled());
    }
};

struct ModeCase {
    int mode;
    const char* findText;
    bool muzzleVel, sightAdj, zeroRange, vitalZone, zeroOffset;
};

const ModeCase Modes[] = {
    {0, "Sight Adj (MOA)", true, false, true, false, true},
    {1, "Zeroed Range", true, true, false, false, true},
    {2, "Muzzle Velocity", false, true, true, false, true},
    {3, "Max Pnt Blk Rng", true, false, false, true, false},
};

TEST_F(SolveModeTest, FindModesEnableTheirInputRows) {
    for (const ModeCase& c : Modes) {
        SCOPED_TRACE(c.findText);
        ChooseMode(c.mode);
        EXPECT_FALSE(form->FindMode().ListOpen());
        EXPECT_FALSE(FindList()->isVisible());
        EXPECT_EQ(SharedState.TraceFindModes[1], c.mode);
        EXPECT_EQ(EditText(2), c.findText);
        EXPECT_EQ(Field(tf::FindText), c.findText);
        EXPECT_EQ(form->EditedField(), 2);
        const auto row = [&](int n, bool enabled) { return enabled ? RowEnabled(n) : RowDisabled(n); };
        EXPECT_TRUE(row(4, c.muzzleVel));
        EXPECT_TRUE(row(5, c.sightAdj));
        EXPECT_TRUE(row(6, c.zeroRange));
        EXPECT_TRUE(row(7, c.vitalZone));
        EXPECT_EQ(Edit(18)->isEnabled(), c.zeroOffset);
    }
}

TEST_F(SolveModeTest, PointBlankModeZeroesTheOffsetForGood) {
    Type(18, "1.5", 1);
    ASSERT_EQ(Field(tf::ZeroOffset), "1.5 in");
    ChooseMode(fmPointBlank);
    EXPECT_EQ(EditText(18), "Zeroed");
    EXPECT_EQ(Field(tf::ZeroOffset), "Zeroed");
    ChooseMode(fmZeroedRange);
    EXPECT_EQ(EditText(18), "Zeroed");
    EXPECT_EQ(EditText(2), "Zeroed Range");
}

// An offset of either sign names the zeroed range in the Find box and the list; one that
// shows as zero is "Zeroed".
TEST_F(SolveModeTest, ZeroOffsetNamesTheZeroedRange) {
    ChooseMode(fmZeroedRange);
    const struct {
        const char *typed, *named;
    } cases[] = {{"1.5", "1.5 in Range"},   {"0", "Zeroed Range"},     {"-1.5", "-1.5 in Range"},
                 {"0.1", "0.1 in Range"},   {"-0.1", "-0.1 in Range"}, {"0.04", "Zeroed Range"},
                 {"-0.04", "Zeroed Range"}, {"-38.5", "-38.5 in Range"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(18, c.typed, 1);
        EXPECT_EQ(EditText(2), c.named);
        EXPECT_EQ(ToAnsi(FindList()->item(1)->text()), c.named);
    }
}

TEST_F(SolveModeTest, LeavingTheListCommitsTheFindText) {
    ClickFindButton();
    ASSERT_TRUE(FindList()->hasFocus());
    Edit(9)->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(form->FindMode().ListOpen());
    EXPECT_FALSE(FindList()->isVisible());
    EXPECT_EQ(Field(tf::FindText), "Sight Adj (MOA)");
    EXPECT_EQ(form->EditedField(), 9);
}

TEST_F(SolveModeTest, SolvedValuesPerMode) {
    SharedState.SightAdjUnit = SightUnitMRad;
    SelectSightUnit();
    SharedState.TraceInputs[1][tf::SightAdj] = "6.875"; // MOA
    SharedState.TraceInputs[1][tf::ZeroRange] = "287";
    SharedState.TraceInputs[1][tf::MuzzleVel] = "2713";
    const struct {
        TFindMode mode;
        const char *muzzleVel, *sightAdj, *zeroRange;
    } Cases[] = {
        {fmSightAdj, "2650", "2.000", "100"},
        {fmZeroedRange, "2650", "0.000", "287"},
        {fmMuzzleVel, "2713", "2.000", "100"},
        {fmPointBlank, "2650", "2.000", "287"},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.mode);
        Edit(4)->setText(QStringLiteral("2650"));
        Edit(5)->setText(QStringLiteral("0.000"));
        Edit(6)->setText(QStringLiteral("100"));
        form->ShowSolvedValues(c.mode);
        EXPECT_EQ(EditText(4), c.muzzleVel);
        EXPECT_EQ(EditText(5), c.sightAdj);
        EXPECT_EQ(EditText(6), c.zeroRange);
    }
}

TEST_F(SolveModeTest, SightUnitRelabelsAndRederivesTheStoredValue) {
    SharedState.TraceInputs[1][tf::SightAdj] = "1.002";
    SharedState.SightAdjUnit = SightUnitMRad;
    SelectSightUnit();
    form->ApplySightUnit();
    EXPECT_EQ(ToAnsi(form->FieldUnitLabel(5)->text()), "MRad");
    EXPECT_EQ(ToAnsi(FindList()->item(0)->text()), "Sight Adj (MRad)");
    EXPECT_EQ(EditText(2), "Sight Adj (MRad)");
    EXPECT_EQ(EditText(5), "0.291");
    // The stored MOA value now carries the rounding of the shown MRad text.
    EXPECT_EQ(Field(tf::SightAdj), "1.000");
    SharedState.SightAdjUnit = SightUnitCPHM;
    SelectSightUnit();
    form->ApplySightUnit();
    EXPECT_EQ(EditText(5), "2.909");
    EXPECT_EQ(Field(tf::SightAdj), "1.000");
}

TEST_F(SolveModeTest, DragTableCaptionSize) {
    const struct {
        const char* name;
        const char* caption;
        int points;
    } Cases[] = {{" G1 ", "G1", 11}, {"G7X-1\t", "G7X-1", 11}, {"L308175", "L308175", 10}, {"L3081750", "L3081750", 9}};
    const QToolButton* button = Control<QToolButton>("SpeedButton3");
    for (const auto& c : Cases) {
        EXPECT_EQ(form->DragTable().FitDragTableCaption(c.name), c.caption);
        EXPECT_EQ(button->font().pointSize(), c.points);
    }
    form->SetDragTableCaption(" G7 ");
    EXPECT_EQ(button->text(), QStringLiteral(" G7 "));
}

TEST_F(SolveModeTest, MultipleCoefficientMark) {
    ASSERT_EQ(form->FieldUnitLabel(fn::BC)->text(), QStringLiteral(" "));
    SharedState.TraceInputs[1][tf::BandVel3] = "1800";
    form->ShowBCAndDragTable();
    EXPECT_EQ(form->FieldUnitLabel(fn::BC)->text(), QStringLiteral("^"));
    EXPECT_TRUE(form->DragTable().HasMultiBC());
}

TEST_F(SolveModeTest, PanelsFollowTheirSwitches) {
    const QFrame* spinPanel = Control<QFrame>("pnlSpinDrift");
    const QFrame* coriolisPanel = Control<QFrame>("pnlCoriolis");
    QPushButton* spinSwitch = Control<QPushButton>("btnSpinDriftState");
    QPushButton* twistDir = Control<QPushButton>("btnTwistDir");
    const int paramsBottom = Control<QFrame>("pnlTraceParams")->geometry().bottom() + 1;
    EXPECT_EQ(spinPanel->height(), 20);
    EXPECT_EQ(coriolisPanel->height(), 20);
    EXPECT_EQ(form->height(), paramsBottom + 20 + 20 + 5);

    QTest::mouseClick(spinSwitch, Qt::LeftButton);
    EXPECT_TRUE(SharedState.SpinDriftOn[1]);
    EXPECT_TRUE(spinSwitch->isChecked());
    EXPECT_EQ(spinSwitch->text(), QStringLiteral("On"));
    EXPECT_EQ(spinPanel->height(), 100);
    QTest::mouseClick(Control<QPushButton>("btnCoriolisState"), Qt::LeftButton);
    EXPECT_EQ(coriolisPanel->height(), 60);
    EXPECT_EQ(form->height(), paramsBottom + 100 + 60 + 5);

    // Turning spin drift off while its twist is being edited moves the focus on.
    Edit(19)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(form->EditedField(), 19);
    QTest::mouseClick(spinSwitch, Qt::LeftButton);
    EXPECT_FALSE(SharedState.SpinDriftOn[1]);
    EXPECT_EQ(QApplication::focusWidget(), Edit(fn::SightHeight));
    EXPECT_EQ(form->EditedField(), 16);

    QTest::mouseClick(twistDir, Qt::LeftButton);
    EXPECT_FALSE(SharedState.TwistRight[1]);
    EXPECT_EQ(twistDir->text(), QStringLiteral("Left"));
}

TEST_F(SolveModeTest, RefusedFieldUndoesThePanelButton) {
    Type(6, "5");
    ASSERT_EQ(EditorState.FieldCheckFailed, 1);
    QPushButton* spinSwitch = Control<QPushButton>("btnSpinDriftState");
    QTest::mouseClick(spinSwitch, Qt::LeftButton);
    EXPECT_FALSE(SharedState.SpinDriftOn[1]);
    EXPECT_FALSE(spinSwitch->isChecked());
    EXPECT_EQ(Control<QFrame>("pnlSpinDrift")->height(), 20);
}

// The shell and the views reach the window only through its virtuals: a field's text is
// shown and read without touching the record, the range unit relabelled, the colours set.
TEST_F(SolveModeTest, OtherWindowsReachItThroughItsVirtuals) {
    TTraceWindow& window = *form;
    const std::string stored = SharedState.TraceInputs[1][tf::ZeroRange].str();
    window.ShowFieldText(fn::ZeroRange, "321");
    EXPECT_EQ(EditText(fn::ZeroRange), "321");
    EXPECT_EQ(window.FieldText(fn::ZeroRange), "321");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), stored);
    window.ShowFieldText(fn::Latitude, "45.0");
    EXPECT_EQ(window.FieldText(fn::Latitude), "45.0");
    EXPECT_EQ(window.FieldText(0), "");
    EXPECT_EQ(window.FieldText(fn::LastField + 1), "");

    SharedState.LblRange = "meters";
    window.RelabelRangeUnit();
    EXPECT_EQ(form->FieldUnitLabel(fn::ZeroRange)->text(), QStringLiteral("meters"));

    const TColor before = DesktopSettings.TraceWindowColor;
    DesktopSettings.TraceWindowColor = clBtnShadow;
    window.ApplyColors();
    for (int n : {fn::TraceName, fn::ZeroOffset, fn::BarrelTwist, fn::Latitude})
        EXPECT_EQ(Edit(n)->palette().color(QPalette::Base), ColorToQColor(clBtnShadow)) << n;
    DesktopSettings.TraceWindowColor = before;
}

} // namespace

namespace {

TEST_F(SolveModeTest, TheFindListShowsEveryTextWholeWithoutScrollBars) {
    SharedState.SightAdjUnit = SightUnitMDot;
    SelectSightUnit();
    form->ApplySightUnit();
    ClickFindButton();
    QListWidget* list = FindList();
    QApplication::processEvents();
    EXPECT_GE(list->width(), 124);
    EXPECT_GE(list->height(), 80);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        SCOPED_TRACE(list->item(i)->text().toStdString());
        const QRect item = list->visualItemRect(list->item(i));
        EXPECT_GE(item.width(), metrics.horizontalAdvance(list->item(i)->text()));
        EXPECT_TRUE(list->viewport()->rect().contains(item));
    }
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Sight Adj (MDot)"));
}

// Where the cursor is drawn at a position of the edit's text, as the edit paints itself
// (the edit scrolls its text only as it paints).
int CursorX(QLineEdit* edit, int position) {
    edit->setCursorPosition(position);
    edit->grab();
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// The Find edit shows every mode's text whole, in the idle look and framed while it is
// edited, with the sight units' symbols, a custom unit's among them; the caption stays
// whole beside it and the edit ends before the Find button.
TEST_F(SolveModeTest, TheFindEditShowsItsTextWholeBesideItsCaption) {
    struct Case {
        const char* symbol;
        int mode;
        const char* text;
    };
    const Case cases[] = {
        {"MOA", 0, "Sight Adj (MOA)"},   {"CPHM", 0, "Sight Adj (CPHM)"}, {"MDot", 0, "Sight Adj (MDot)"},
        {"QMOA", 0, "Sight Adj (QMOA)"}, {"MOA", 2, "Muzzle Velocity"},   {"MOA", 3, "Max Pnt Blk Rng"},
    };
    QLineEdit* edit = Edit(2);
    const QLabel* caption = form->FieldLabel(2);
    const auto* button = form->findChild<QToolButton*>("SpeedButton1");
    ASSERT_NE(button, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SharedState.SightUnitSymbol = c.symbol;
        form->ApplySightUnit();
        ChooseMode(c.mode); // the Find edit is being edited
        QApplication::processEvents();
        ASSERT_EQ(edit->text(), QString::fromLatin1(c.text));
        for (bool editing : {true, false}) {
            SCOPED_TRACE(editing ? "editing" : "idle");
            if (!editing) form->CommitField(2);
            ASSERT_EQ(edit->hasFrame(), editing);
            const int advance = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
            const int start = CursorX(edit, 0);
            const int end = CursorX(edit, static_cast<int>(edit->text().size()));
            EXPECT_GE(start, 0);
            EXPECT_LE(end, edit->width() - 1);
            EXPECT_NEAR(end - start, advance, 1) << "the text scrolled: its start is cut";
        }
        EXPECT_GE(caption->width(), QFontMetrics(caption->font()).horizontalAdvance(caption->text()));
        EXPECT_LT(caption->geometry().right(), edit->x());
        EXPECT_LT(edit->geometry().right(), button->x());
    }
}

} // namespace
