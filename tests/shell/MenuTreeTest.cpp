#include "ShellFixture.h"

#include "core/TextFiles.h"
#include "platform/HelpContext.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <sstream>

namespace {

// One line per item: caption, name, its own help context and its states; submenus
// indented below their item.
void Dump(const QList<QAction*>& items, int depth, std::ostringstream& out) {
    for (const QAction* item : items) {
        const QString caption = item->isSeparator() ? QStringLiteral("-") : item->text();
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << '"' << ToAnsi(caption) << "\" "
            << item->objectName().toStdString() << " help=" << item->property("HelpContext").toInt()
            << " enabled=" << item->isEnabled() << " checked=" << item->isChecked() << " visible=" << item->isVisible()
            << '\n';
        if (item->menu()) Dump(item->menu()->actions(), depth + 1, out);
    }
}

TEST_F(ShellTest, MenuTreeMatchesTheGoldenFile) {
    Start();
    std::ostringstream out;
    Dump(form->menuBar()->actions(), 0, out);
    out << "popup\n";
    Dump(form->SharedPopupMenu()->actions(), 1, out);
    std::string golden;
    ReadFileText(std::string(QM_FIXTURES) + "/MainMenu.txt", golden);
    EXPECT_EQ(out.str(), golden) << "actual menu tree:\n" << out.str();
}

TEST_F(ShellTest, RegisteredViewsEnableTheirItems) {
    Start();
    EXPECT_FALSE(Item("ReportTraces1")->isEnabled());
    RegisterRecordingViews();
    for (const char* item : {"AmmoBulletData1", "ChartZeroAdj1", "ExamineTraces1", "ExploreTraces1", "GraphTraces3",
                             "GraphTraces1", "ReportTraces1", "Dragfunctiontool1", "Laserboresighttarget1"})
        EXPECT_TRUE(Item(item)->isEnabled()) << item;
    EXPECT_FALSE(Item("ReportTraces2")->isEnabled());
}

TEST_F(ShellTest, ItemsInheritTheHelpContextOfTheirMenu) {
    Start();
    EXPECT_EQ(HelpContextOf(Item("PrintingOptions1")), 61);
    EXPECT_EQ(HelpContextOf(Item("GraphTraces3")), 89);  // no context of its own: the View menu's
    EXPECT_EQ(HelpContextOf(Item("Englishsystem1")), 55);
    EXPECT_EQ(HelpContextOf(Item("Load1")), 148);
    EXPECT_EQ(HelpContextOf(Item("Updatedisplays1")), 0); // the frame's popup has none
    EXPECT_EQ(HelpContextOf(Item("Sightadjustunits1")), 101);
}

} // namespace
