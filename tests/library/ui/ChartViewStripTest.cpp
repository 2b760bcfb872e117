// The tool strip the three chart views share, through the real main window: the Options
// button sets the view's own marks before its option menu pops up under the button, and
// the Help button opens the view's own help page.
#include "graphs/GraphPlusForm.h"
#include "graphs/TravisorForm.h"
#include "library/ui/DragAnalyzerForm.h"

#include "core/DesktopSettings.h"
#include "core/ViewSettings.h"
#include "editor/TraceWindows.h"
#include "platform/Messages.h"
#include "shell/Application.h"
#include "shell/MainForm.h"
#include "support/ScriptedSession.h"
#include "support/TempFolder.h"
#include "support/TestApplication.h"
#include "support/TypicalTrace.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

struct TStripCase {
    const char* View;
    TViewId Id;
    const char* MenuItem;     // the main window's item that opens the view
    TViewFactory (*Factory)();
    std::function<void()> ChangeSetting; // made after the view is open, so only the opening menu shows it
    const char* Mark;         // the option-menu item that shows the setting
    bool Checked;             // ... and how
    const char* HelpButton;   // none for the view without one
    const char* HelpPage;
};

const TStripCase Cases[] = {
    {"GraphTraces", TViewId::GraphPlus, "GraphTraces3", GraphPlusViewFactory,
     [] { ViewSettings.GraphPlusSettings.Grid = false; }, "GraphGrid1", false, "btnHelpGraphPlus",
     "qlkhelp149.htm"},
    {"Explore", TViewId::Explore, "ExploreTraces1", TravisorViewFactory,
     [] { ViewSettings.TravisorUpdateDelay = 1000; }, "Delayof1second1", true, nullptr, nullptr},
    {"DragAnalyzer", TViewId::DragTool, "Dragfunctiontool1", DragAnalyzerViewFactory,
     [] { ViewSettings.DragToolSettings.UseGraphColors = false; }, "UseGraphDisplaysColors1", false,
     "btnHelpDragAnalyzer", "qlkhelp145.htm"},
};

// gtest names a case by its view.
void PrintTo(const TStripCase& c, std::ostream* os) { *os << c.View; }

class ChartViewStrip : public ::testing::TestWithParam<TStripCase> {
  protected:
    ChartViewStrip() { EnsureTestApplication<TQuillmarkApplication>("library_ui_tests"); }
    void SetUp() override { StartScriptedSession(folder); }
    void TearDown() override {
        if (QMenu* menu = view ? OptionMenu() : nullptr) menu->hide();
        form.reset();
    }
    TChartView* Open() {
        const TStripCase& c = GetParam();
        form = std::make_unique<TMainForm>(folder.folder());
        InstallTraceWindows(*form);
        form->RegisterView(c.Id, c.Factory());
        for (int t = 1; t <= 3; ++t) FillTypicalTrace(t);
        form->OpenTraceWindow(1);
        form->resize(1100, 850);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->Item(c.MenuItem)->trigger();
        QApplication::processEvents();
        view = qobject_cast<TChartView*>(form->View(c.Id));
        TMessageService::Instance().shownTexts.clear();
        return view;
    }

    // The view's option menu and the button that pops it up.
    QMenu* OptionMenu() const { return view->findChild<QMenu*>("PopupMenuOptions"); }
    QToolButton* OptionsButton() const { return view->findChild<QToolButton*>("sbnOptions"); }

    TempFolder folder;
    std::unique_ptr<TMainForm> form;
    TChartView* view = nullptr;
};

TEST_P(ChartViewStrip, OptionsMarksTheViewsMenuBeforeItPopsUpUnderTheButton) {
    const TStripCase& c = GetParam();
    ASSERT_TRUE(Open());
    c.ChangeSetting();
    QAction* mark = OptionMenu()->findChild<QAction*>(c.Mark);
    ASSERT_TRUE(mark);
    mark->setChecked(!c.Checked);
    OptionsButton()->click();
    EXPECT_EQ(mark->isChecked(), c.Checked);
    EXPECT_TRUE(OptionMenu()->isVisible());
    EXPECT_EQ(OptionMenu()->pos(),
              OptionsButton()->mapToGlobal(QPoint(0, OptionsButton()->height())));
}

TEST_P(ChartViewStrip, HelpOpensTheViewsOwnPage) {
    const TStripCase& c = GetParam();
    ASSERT_TRUE(Open());
    auto* help = c.HelpButton ? view->findChild<QToolButton*>(c.HelpButton) : nullptr;
    if (!c.HelpButton) {
        // The Explore strip has the three buttons only.
        EXPECT_EQ(OptionsButton()->parentWidget()->findChildren<QToolButton*>().size(), 3);
        return;
    }
    ASSERT_TRUE(help);
    help->click();
    const auto& shown = TMessageService::Instance().shownTexts;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(shown[0]).endsWith(c.HelpPage)) << shown[0];
}

INSTANTIATE_TEST_SUITE_P(ThreeViews, ChartViewStrip, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.View); });

} // namespace
