#include "ShellFixture.h"

#include "platform/HelpContext.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <set>

namespace {

class HelpTest : public ShellTest {
protected:
    std::string Page(int context) const { return folder.folder() + "HelpFiles/qlkhelp" + std::to_string(context) + ".htm"; }
    void WritePage(int context) {
        std::filesystem::create_directories(folder.folder() + "HelpFiles");
        folder.write("HelpFiles/qlkhelp" + std::to_string(context) + ".htm", "<html></html>");
    }
    void PressF1(QObject* receiver) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(receiver, &press);
    }
    // F1 while the item is highlighted in its open menu.
    void PressF1OnItem(const char* name) {
        QAction* item = Item(name);
        auto* menu = qobject_cast<QMenu*>(item->parent());
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(0, 0));
        menu->setActiveAction(item);
        PressF1(menu);
        menu->close();
    }
};

TEST_F(HelpTest, F1OnAMenuItemOpensThePageOfItsContext) {
    Start();
    WritePage(61);
    PressF1OnItem("PrintingOptions1");
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(QString::fromStdString(Page(61))));
    EXPECT_TRUE(Messages().shownTexts.empty() || Messages().shownTexts.back().rfind("Missing File", 0) != 0);
}

TEST_F(HelpTest, AViewsHelpRequestGoesThroughTheHook) {
    Start();
    WritePage(77);
    TViewHost& host = *form;
    host.ShowHelp(77);
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(QString::fromStdString(Page(77))));
    host.ShowHelp(78);
    EXPECT_EQ(Messages().shownTexts.back(), "Missing File: " + Page(78));
}

TEST_F(HelpTest, AMissingPageIsReported) {
    Start();
    PressF1OnItem("PrintingOptions1");
    EXPECT_TRUE(opened.urls.empty());
    EXPECT_EQ(Messages().shownTexts.back(), "Missing File: " + Page(61));
}

TEST_F(HelpTest, ContentsAsksForContextOne) {
    Start();
    form->Contents1Click();
    EXPECT_EQ(Messages().shownTexts.back(), "Missing File: " + Page(1));
    WritePage(1);
    Item("Contents1")->trigger();
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0].toLocalFile().toStdString(), Page(1));
}

TEST_F(HelpTest, F1OnAControlUsesTheNearestContext) {
    Start();
    WritePage(77);
    QWidget window;
    SetHelpContext(&window, 77);
    auto* edit = new QLineEdit(&window);
    window.show();
    edit->setFocus();
    QApplication::setActiveWindow(&window);
    PressF1(edit);
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0].toLocalFile().toStdString(), Page(77));
}

TEST_F(HelpTest, TheHookNeverStartsAnotherHelpEngine) {
    Start();
    bool callHelp = true;
    EXPECT_TRUE(form->GetOnHelp(2, 0, callHelp));
    EXPECT_FALSE(callHelp);
    EXPECT_TRUE(Messages().shownTexts.empty() || Messages().shownTexts.back().rfind("Missing File", 0) != 0);
}

TEST_F(HelpTest, TheTutorialIsOpenedWithoutACheck) {
    Start();
    form->Tutorial1Click();
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0].toLocalFile().toStdString(), folder.folder() + "HelpFiles/tutorial.htm");
}

TEST_F(HelpTest, HelpOnHelpAndAboutShowTheirDialogs) {
    Start();
    dialogs.clear();
    form->HelponHelp1Click();
    form->About1Click();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"frmHelpOnHelp", "AboutBoxForm"}));
    EXPECT_EQ(ErrorCode, 0);
}

} // namespace

namespace {

void CollectContexts(const QList<QAction*>& items, std::set<int>& contexts) {
    for (const QAction* item : items) {
        if (const int c = item->property("HelpContext").toInt()) contexts.insert(c);
        if (item->menu()) CollectContexts(item->menu()->actions(), contexts);
    }
}

TEST_F(HelpTest, TheProgramShipsAPageForEveryContextOfItsMenus) {
    Start();
    std::set<int> contexts;
    CollectContexts(form->menuBar()->actions(), contexts);
    EXPECT_GT(contexts.size(), 30u);
    const std::string shipped = std::string(QM_PROGRAM_DIR) + "/HelpFiles/";
    for (int c : contexts)
        EXPECT_TRUE(std::filesystem::exists(shipped + "qlkhelp" + std::to_string(c) + ".htm")) << c;
    EXPECT_TRUE(std::filesystem::exists(shipped + "tutorial.htm"));
}

} // namespace
