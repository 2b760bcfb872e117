#include "ShellFixture.h"

#include "core/TextFiles.h"
#include "platform/HelpContext.h"
#include "platform/ShellOpen.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <regex>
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
    host.ShowHelp(77_help);
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(QString::fromStdString(Page(77))));
    host.ShowHelp(78_help);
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
    SetHelpContext(&window, 77_help);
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

namespace {

// Every help context the program's code names: the help literals (141_help) through
// which every control, menu item, view and dialog gets its context, and any context
// handed to the help hook directly. The code is read, not run, so that windows which
// only open on request count as well.
std::set<int> HelpContextsInTheCode(const std::filesystem::path& root) {
    static const std::regex literal(R"(\b([0-9]+)_help\b)");
    static const std::regex direct(R"(GetOnHelp\(\s*HELP_CONTEXT\s*,\s*([0-9]+))");
    std::set<int> contexts;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != decltype(it)(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            // Tests name contexts of their own making; build trees hold generated copies.
            if (name == "tests" || name.rfind("build", 0) == 0 || name.rfind('.', 0) == 0)
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string text;
        if (!ReadFileText(it->path().string(), text)) ADD_FAILURE() << "cannot read " << it->path();
        for (const std::regex* pattern : {&literal, &direct})
            for (std::sregex_iterator m(text.begin(), text.end(), *pattern), end; m != end; ++m)
                contexts.insert(std::stoi((*m)[1].str()));
    }
    return contexts;
}

TEST(HelpPages, EveryHelpContextInTheCodeHasItsPage) {
    const std::filesystem::path root =
        std::filesystem::path(QM_FIXTURES).parent_path().parent_path().parent_path();
    const std::set<int> contexts = HelpContextsInTheCode(root);
    // The scan finds what it must: Contents and the trace window's spin-drift panel.
    EXPECT_TRUE(contexts.count(1) && contexts.count(141));
    const std::string shipped = std::string(QM_PROGRAM_DIR) + "/HelpFiles/";
    for (int c : contexts)
        EXPECT_TRUE(std::filesystem::is_regular_file(shipped + "qlkhelp" + std::to_string(c) + ".htm"))
            << "no page for help context " << c;
}

} // namespace

namespace {

TEST_F(HelpTest, APageNoProgramOpensIsNamedInABox) {
    Start();
    WritePage(1);
    folder.write("HelpFiles/tutorial.htm", "<html></html>");
    SetUrlOpener([](const QUrl&) { return false; }); // no browser on this desktop
    form->Contents1Click();
    EXPECT_EQ(Messages().shownTexts.back(), "No program could be found to open the help page\r\n" + Page(1));
    form->Tutorial1Click();
    EXPECT_EQ(Messages().shownTexts.back(), "No program could be found to open the help page\r\n" +
                                                folder.folder() + "HelpFiles/tutorial.htm");
    RecordOpenedUrls();
    Messages().shownTexts.clear();
    form->Contents1Click(); // an opener that takes the page again
    EXPECT_EQ(opened.urls.size(), 1u);
    EXPECT_TRUE(Messages().shownTexts.empty());
}

} // namespace
