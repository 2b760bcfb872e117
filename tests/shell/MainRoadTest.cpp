// The program's main road through its menus and windows: a trace window opened from
// the Traces menu, a field typed and checked, a full recalculation showing the solved
// value; the activation of trace windows among the MDI children; and the choice of the
// trace file.
#include "RecalcFixture.h"

#include "core/GenRtn.h"
#include "core/SharedState.h"
#include "editor/TraceForm.h"
#include "platform/ShowModal.h"
#include "shell/CalcErrMsg.h"
#include "tracefiles/TraceDatabase.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>

namespace {

TTraceForm* Window(int t) { return qobject_cast<TTraceForm*>(TraceForms[t].data()); }

class MainRoadTest : public RecalcTest {
protected:
    void Activate() {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Types into edit n of trace window t and leaves it for the trace's name edit.
    void Type(int t, int n, const char* text) {
        QLineEdit* e = Window(t)->Edit(n);
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(text));
        Window(t)->Edit(n == 1 ? 3 : 1)->setFocus(Qt::TabFocusReason);
    }
};

TEST_F(MainRoadTest, TraceWindowFieldAndFullRecalculation) {
    StartWithTraces({});
    Activate();
    Item("Trace11")->trigger();
    ASSERT_TRUE(SharedState.TraceActive[1]);
    ASSERT_NE(Window(1), nullptr);
    EXPECT_EQ(Window(1)->Window()->windowTitle(), QStringLiteral("Trace 1"));

    Type(1, 4, "99999");
    ASSERT_EQ(Messages().shownTexts.size(), 1u);
    EXPECT_EQ(Messages().shownTexts[0].rfind("<<< Range Error >>>", 0), 0u);
    EXPECT_EQ(SharedState.TraceInputs[1][tf::MuzzleVel].str(), "2650");
    Type(1, 4, "2900");
    EXPECT_EQ(SharedState.TraceInputs[1][tf::MuzzleVel].str(), "2900");

    Item("Recalculate1")->trigger();
    const float solved = TextToFloat(SharedState.TraceInputs[1][tf::SightAdj].str(), 0);
    EXPECT_GT(solved, 0.5f);
    EXPECT_EQ(Window(1)->Edit(5)->text().toStdString(), FormatAdaptive(solved));
    EXPECT_EQ(Messages().shownTexts.size(), 1u);
}

TEST_F(MainRoadTest, LeavingATraceWindowCommitsItsFieldAndComingBackBeginsItAgain) {
    StartWithTraces({1, 2});
    Activate();
    QMdiArea* area = form->MdiArea();
    area->setActiveSubWindow(Window(1)->Window());
    Window(1)->Edit(6)->setFocus(Qt::MouseFocusReason);
    Window(1)->Edit(6)->setText(QStringLiteral("300"));
    area->setActiveSubWindow(Window(2)->Window());
    EXPECT_EQ(SharedState.TraceInputs[1][tf::ZeroRange].str(), "300");
    EXPECT_FALSE(Window(1)->Editing());

    SharedState.TraceInputs[1][tf::ZeroRange] = "250";
    area->setActiveSubWindow(Window(1)->Window());
    EXPECT_TRUE(Window(1)->Editing());
    EXPECT_EQ(Window(1)->EditedField(), 6);
    EXPECT_EQ(Window(1)->Edit(6)->text(), QStringLiteral("250"));
}

TEST_F(MainRoadTest, NoMessageWhileTheExplorationViewIsActive) {
    StartWithTraces({1});
    Activate();
    form->ExploreTraces1Click();
    form->MdiArea()->setActiveSubWindow(form->View(TViewId::Explore)->Window());
    Messages().shownTexts.clear();
    SharedState.TraceInputs[1][tf::DragTableName] = "NOSUCH";
    Item("Recalculate1")->trigger();
    EXPECT_EQ(CountShown("For Trace 1:\r\n\r\n" + CalcErrorText(3)), 0); // the drag table's own box only
    EXPECT_EQ(SharedState.ResultsStale, 1);
}

TEST_F(MainRoadTest, ChosenTraceFileBecomesTheCurrentOne) {
    StartWithTraces({});
    const std::string chosen = folder.folder() + "Loads.dat";
    std::string title;
    SetModalHandler([&](QDialog& dialog) {
        title = dialog.windowTitle().toStdString();
        auto& files = static_cast<QFileDialog&>(dialog);
        files.selectFile(QString::fromStdString(chosen));
        return static_cast<int>(QDialog::Accepted);
    });
    Item("SetTraceFilesPathName1")->trigger();
    EXPECT_EQ(title, "Select Trace Data Base File");
    EXPECT_EQ(TraceFileState.TraceFilePath.str(), chosen);
    EXPECT_TRUE(std::filesystem::exists(chosen));
}

// A choice the check refuses brings back the database in use before it: after a good
// choice, that one, not the one the program started with.
TEST_F(MainRoadTest, ARefusedTraceFileChoiceBringsBackTheOneInUse) {
    StartWithTraces({});
    const std::string started = TraceFileState.TraceFilePath.str();
    const std::string good = folder.folder() + "Loads.dat", bad = folder.folder() + "Bad.dat";
    folder.write("Bad.dat", "not a trace database");
    std::string next;
    SetModalHandler([&next](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(QString::fromStdString(next));
        return static_cast<int>(QDialog::Accepted);
    });
    for (const auto& [choice, current] : {std::pair{good, good}, std::pair{bad, good}, std::pair{started, started},
                                          std::pair{bad, started}}) {
        SCOPED_TRACE(choice);
        next = choice;
        Item("SetTraceFilesPathName1")->trigger();
        EXPECT_EQ(TraceFileState.TraceFilePath.str(), current);
    }
    EXPECT_EQ(folder.read("Bad.dat"), "not a trace database");
}

} // namespace
