// The library's pick lists through their real widgets, on the small picture library:
// what each list offers and in which order, what an accepted, cancelled or closed list
// hands back, where the list opens and what it remembers of the last one.
#include "library/ui/ABListForm.h"
#include "PictureFixture.h"

#include "core/SharedState.h"
#include "core/ViewState.h"
#include "library/InitDatabase.h"
#include "library/LibraryFiles.h"
#include "library/PickLists.h"
#include "library/ui/AbDataState.h"
#include "platform/HelpContext.h"
#include "platform/ShowModal.h"
#include "support/ControlByName.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The main window at 100,50, 800 x 600 with an inside of 790 x 570; the view at 20,30.
const TPickListFrame Frame{QRect(100, 50, 800, 600), QSize(790, 570), QPoint(20, 30)};

class ABListFormTest : public PictureTest {
  protected:
    ABListFormTest() {
        WriteLibrary();
        ViewState.PickListPlacement = {235, 80, 360};
        AbDataState.AbLibraryMode = 1;
    }
    ~ABListFormTest() override { SetModalHandler({}); }

    // Runs the list modally; `user` acts on the shown window once the modal loop runs.
    std::optional<TPickedItem> Run(int kind, const std::string& text, std::function<void(TABListForm&)> user) {
        SetModalHandler([user](QDialog& d) {
            auto& list = static_cast<TABListForm&>(d);
            QTimer::singleShot(0, &d, [&list, user] {
                user(list);
                // A user action that did not close the list leaves it to Cancel.
                if (list.isVisible()) Control<QPushButton>(list, "bbtnCancel")->click();
            });
            return d.exec();
        });
        return RunPickList(&owner, Frame, kind, text);
    }
    static std::vector<std::string> Items(const TABListForm& list) {
        std::vector<std::string> items;
        for (int row = 0; row < Control<QListWidget>(list, "ListBox")->count(); ++row)
            items.push_back(Control<QListWidget>(list, "ListBox")->item(row)->text().toStdString() + "=" +
                            std::to_string(TABListForm::ItemCode(row, *Control<QListWidget>(list, "ListBox"))));
        return items;
    }
    static int Row(const TABListForm& list, const char* text) {
        const auto found = Control<QListWidget>(list, "ListBox")->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? -1 : Control<QListWidget>(list, "ListBox")->row(found.first());
    }
    static void DoubleClick(TABListForm& list, const char* text) {
        QListWidgetItem* item = Control<QListWidget>(list, "ListBox")->item(Row(list, text));
        ASSERT_NE(item, nullptr) << text;
        const QPoint at = Control<QListWidget>(list, "ListBox")->visualItemRect(item).center();
        QTest::mouseClick(Control<QListWidget>(list, "ListBox")->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Control<QListWidget>(list, "ListBox")->viewport(), Qt::LeftButton, {}, at);
    }

    QWidget owner;
};

TEST_F(ABListFormTest, EachListOffersAnyAndItsNamesSortedWithoutRegardToCase) {
    // Tip names with mixed case, a blank and an empty one; the other tables are the
    // fixture's: three makers of each kind and five body and shape names.
    LibraryNames.BulletTipNames = {"soft point", "", "Hollow Point", "   ", "ballistic tip", "FMJ"};
    struct Case {
        int kind, mode;
        const char* caption;
        int height;
        std::vector<std::string> items;
    } cases[] = {
        {PickCalibre,
         1,
         "Select Caliber",
         360,
         {"*=0", "22 Hornet=7", "300 Win. Mag.=3", "308 Win.=1", "308 Winchester=1", "45 ACP=2",
          "7.62x51mm=1", "Long Short Body=5", "Short Body=4", "Tiny=6"}},
        {PickMaker,
         1,
         "Select Manufacturer",
         360,
         {"*=0", "Ammo Maker 0=0", "Ammo Maker 1=1", "Ammo Maker 2=2"}},
        {PickMaker,
         2,
         "Select Manufacturer",
         360,
         {"*=0", "Bullet Maker 0=0", "Bullet Maker 1=1", "Bullet Maker 2=2"}},
        {PickBody,
         2,
         "Select Bullet Body",
         310,
         {"*=0", "Body 0=0", "Body 1=1", "Body 2=2", "Body 3=3", "Body 4=4"}},
        {PickTip,
         1,
         "Select Bullet Tip",
         245,
         {"*=0", "ballistic tip=4", "FMJ=5", "Hollow Point=2", "soft point=0"}},
        {PickShape,
         1,
         "Select Bullet Shape",
         245,
         {"*=0", "Shape 0=0", "Shape 1=1", "Shape 2=2", "Shape 3=3", "Shape 4=4"}},
    };
    for (const Case& c : cases) {
        AbDataState.AbLibraryMode = c.mode;
        TABListForm list(&owner, Frame);
        EXPECT_EQ(Control<QLabel>(list, "Label1")->text(), "Loading. . .");
        list.FillList(c.kind, "");
        EXPECT_EQ(list.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(list.height(), c.height) << c.caption;
        EXPECT_EQ(Items(list), c.items) << c.caption;
        EXPECT_EQ(Control<QLabel>(list, "Label1")->text(), "Select From List");
        EXPECT_EQ(list.ListsCalibres(), c.kind == PickCalibre);
    }
}

TEST_F(ABListFormTest, TheGivenTextIsSelectedWithoutRegardToCaseElseTheFirstItem) {
    struct Case {
        int kind;
        const char* text;
        const char* selected;
    } cases[] = {{PickCalibre, "7.62X51MM", "7.62x51mm"},
                 {PickCalibre, "308", "*"},
                 {PickCalibre, "*", "*"},
                 {PickBody, "body 3", "Body 3"},
                 {PickTip, "", "*"}};
    for (const Case& c : cases) {
        TABListForm list(&owner, Frame);
        list.FillList(c.kind, c.text);
        ASSERT_NE(Control<QListWidget>(list, "ListBox")->currentItem(), nullptr);
        EXPECT_EQ(Control<QListWidget>(list, "ListBox")->currentItem()->text().toStdString(), c.selected) << c.text;
    }
}

TEST_F(ABListFormTest, EveryNameOfACalibrePicksTheSameCalibreNumber) {
    for (const char* name : {"308 Winchester", "7.62x51mm", "308 Win."}) {
        const auto picked = Run(PickCalibre, "*", [name](TABListForm& list) { DoubleClick(list, name); });
        ASSERT_TRUE(picked) << name;
        EXPECT_EQ(picked->Text.str(), name);
        EXPECT_EQ(picked->Code, 1) << name;
    }
}

TEST_F(ABListFormTest, OkTakesTheSelectedItemAndALongNameIsCutTo25Characters) {
    TCalibreNameRecord name;
    name.CalibreNo = 9;
    name.Name = "6.5 Creedmoor Long Range Mt"; // 27 characters
    folder.write(ABCnFileName,
                 EncodeRecords<TCalibreNameRecord, CalibreNameRecordSize>({name}, EncodeCalibreNameRecord));
    const auto picked =
        Run(PickCalibre, "6.5 creedmoor long range mt", [](TABListForm& list) { Control<QPushButton>(list, "bbtnOK")->click(); });
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Text.str(), "6.5 Creedmoor Long Range ");
    EXPECT_EQ(picked->Code, 9);
}

TEST_F(ABListFormTest, CancelEscOrClosingTheWindowPicksNothing) {
    const std::function<void(TABListForm&)> ways[] = {
        [](TABListForm& list) { Control<QPushButton>(list, "bbtnCancel")->click(); },
        [](TABListForm& list) { QTest::keyClick(Control<QListWidget>(list, "ListBox"), Qt::Key_Escape); },
        [](TABListForm& list) { list.close(); },
    };
    for (const auto& way : ways) {
        const auto picked = Run(PickMaker, "Ammo Maker 2", [&way](TABListForm& list) {
            Control<QListWidget>(list, "ListBox")->setCurrentRow(Row(list, "Ammo Maker 1"));
            way(list);
        });
        EXPECT_FALSE(picked);
    }
}

TEST_F(ABListFormTest, TheListOpensWhereTheLastOneWasLeftKeptOnTheMainWindow) {
    struct Case {
        int left, top;             // PickListPlacement before
        QPoint at;                 // where the window opens
        int storedLeft, storedTop; // PickListPlacement once it closed where it opened
    } cases[] = {
        {235, 80, {355, 160}, 235, 80},
        {-500, -500, {110, 100}, -10, 20},  // raised to 10 and 50 inside the main window
        {2000, 2000, {672, 420}, 552, 340}, // the right edge and 200 above the inside's bottom
        {562, 340, {682, 420}, 562, 340},   // as far right and down as the limits let it
    };
    for (const Case& c : cases) {
        ViewState.PickListPlacement = {c.left, c.top, 360};
        QPoint at;
        Run(PickTip, "*", [&at](TABListForm& list) { at = list.pos(); });
        EXPECT_EQ(at, c.at) << c.left << "," << c.top;
        EXPECT_EQ(ViewState.PickListPlacement[0], c.storedLeft);
        EXPECT_EQ(ViewState.PickListPlacement[1], c.storedTop);
    }
    // A list the user moved opens there the next time.
    ViewState.PickListPlacement = {235, 80, 360};
    Run(PickShape, "*", [](TABListForm& list) { list.move(list.pos() + QPoint(15, -25)); });
    EXPECT_EQ(ViewState.PickListPlacement[0], 250);
    EXPECT_EQ(ViewState.PickListPlacement[1], 55);
}

TEST_F(ABListFormTest, OnlyTheCalibreListReopensWithTheHeightTheUserGaveIt) {
    const auto resizeTo = [](int h) {
        return [h](TABListForm& list) {
            list.resize(list.width(), h);
            Control<QPushButton>(list, "bbtnOK")->click();
        };
    };
    Run(PickCalibre, "*", resizeTo(500));
    EXPECT_EQ(ViewState.PickListPlacement[2], 500);
    Run(PickTip, "*", resizeTo(700));
    EXPECT_EQ(ViewState.PickListPlacement[2], 500);
    struct Case {
        int kind, height;
    } cases[] = {{PickCalibre, 500}, {PickTip, 245}, {PickMaker, 360}, {PickBody, 310}, {PickShape, 245}};
    for (const Case& c : cases) {
        int opened = 0;
        Run(c.kind, "*", [&opened](TABListForm& list) { opened = list.height(); });
        EXPECT_EQ(opened, c.height) << c.kind;
    }
    // The window keeps to its size limits however it is dragged.
    Run(PickCalibre, "*", resizeTo(5000));
    EXPECT_EQ(ViewState.PickListPlacement[2], 966);
}

TEST_F(ABListFormTest, TheWindowAsDesigned) {
    int focusedOnFirstActivation = 0;
    Run(PickTip, "*", [&focusedOnFirstActivation](TABListForm& list) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&list));
        focusedOnFirstActivation = Control<QListWidget>(list, "ListBox")->hasFocus();
        EXPECT_EQ(list.width(), 218);
        EXPECT_EQ(list.font().pixelSize(), 15);
        EXPECT_EQ(list.font().family(), "Arial");
        EXPECT_EQ(HelpContextOf(Control<QListWidget>(list, "ListBox")), 80);
        EXPECT_FALSE(list.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(list.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(Control<QFrame>(list, "pnlTop")->height(), 54);
        EXPECT_EQ(Control<QPushButton>(list, "bbtnCancel")->geometry(), QRect(4, 4, 80, 25));
        EXPECT_EQ(Control<QPushButton>(list, "bbtnOK")->geometry(), QRect(132, 4, 80, 25));
        EXPECT_EQ(Control<QPushButton>(list, "bbtnCancel")->text(), "Cancel");
        EXPECT_EQ(Control<QPushButton>(list, "bbtnOK")->text(), "OK");
        EXPECT_EQ(Control<QListWidget>(list, "ListBox")->visualItemRect(Control<QListWidget>(list, "ListBox")->item(1)).height(), 17);
        // A later activation leaves the focus where the user put it.
        Control<QPushButton>(list, "bbtnOK")->setFocus();
        list.FormActivate();
        EXPECT_TRUE(Control<QPushButton>(list, "bbtnOK")->hasFocus());
    });
    EXPECT_TRUE(focusedOnFirstActivation);
}

} // namespace
