// "Graph Color Options": apply, undo, OK and cancel against the colour settings.
#include "GraphFixture.h"

#include "core/DesktopSettings.h"
#include "core/ViewState.h"
#include "graphs/GraphPlusOptions.h"
#include "platform/Chart.h"
#include "platform/Messages.h"
#include "views/ColorTable.h"
#include "support/ControlByName.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

class GraphColors : public GraphTest {
protected:
    void Open() {
        StartWithTraces({1});
        OpenGraph();
        dialog = std::make_unique<TfrmGraphPlusOptions>([this] { graph->RepaintColors(); });
        dialog->FormActivate();
    }
    void Choose(int item, const char* colour) {
        ::Control<QComboBox>(*dialog, "ComboBox2")->setCurrentIndex(item);
        dialog->ComboBox2Change();
        if (!colour) return;
        ::Control<QComboBox>(*dialog, "ComboBox1")->setCurrentIndex(::Control<QComboBox>(*dialog, "ComboBox1")->findText(colour));
        dialog->ComboBox1Click();
    }
    std::unique_ptr<TfrmGraphPlusOptions> dialog;
};

TEST_F(GraphColors, TheDialogListsItsItemsAndTheColoursInOrder) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Graph Color Options");
    ASSERT_EQ(::Control<QComboBox>(*dialog, "ComboBox2")->count(), 13);
    EXPECT_EQ(::Control<QComboBox>(*dialog, "ComboBox2")->itemText(0), "Axis labels");
    EXPECT_EQ(::Control<QComboBox>(*dialog, "ComboBox2")->itemText(12), "Trace 3 plot line");
    EXPECT_EQ(::Control<QComboBox>(*dialog, "ComboBox2")->currentIndex(), -1);
    EXPECT_EQ(::Control<QComboBox>(*dialog, "ComboBox1")->count(), 35);
    for (int i = 1; i < ::Control<QComboBox>(*dialog, "ComboBox1")->count(); ++i)
        EXPECT_LE(::Control<QComboBox>(*dialog, "ComboBox1")->itemText(i - 1).compare(::Control<QComboBox>(*dialog, "ComboBox1")->itemText(i), Qt::CaseInsensitive), 0);
    EXPECT_FALSE(::Control<QComboBox>(*dialog, "ComboBox1")->isEnabled());
}

TEST_F(GraphColors, CancelWithoutChangesAsksNothing) {
    Open();
    ::Control<QPushButton>(*dialog, "btnCancel")->click();
    EXPECT_TRUE(dialog->WasCancelled());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(GraphColors, NoToUndoAllKeepsTheDialogAndTheChanges) {
    Open();
    Choose(10, "Lime");
    ::Control<QPushButton>(*dialog, "btnApply")->click();
    EXPECT_EQ(ViewState.GraphTraceColors[1], 10); // the classic graph's trace colour too
    EXPECT_EQ(graph->Series().Trace(1)->Color(), GraphColor(10));
    TMessageService::Instance().scriptedAnswers = {mrNo};
    ::Control<QPushButton>(*dialog, "btnCancel")->click();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Do you want to undo all changes?"});
    EXPECT_FALSE(dialog->WasCancelled());
    EXPECT_EQ(ViewState.GraphTraceColors[1], 10);
    TMessageService::Instance().scriptedAnswers = {mrYes};
    ::Control<QPushButton>(*dialog, "btnCancel")->click();
    EXPECT_TRUE(dialog->WasCancelled());
    EXPECT_EQ(ViewState.GraphTraceColors[1], 12);
    EXPECT_EQ(graph->Series().Trace(1)->Color(), GraphColor(12));
}

TEST_F(GraphColors, AColourChosenButNotAppliedIsNotKept) {
    Open();
    Choose(7, "Red");
    ::Control<QPushButton>(*dialog, "bbnOK")->click();
    EXPECT_FALSE(dialog->WasCancelled());
    EXPECT_EQ(ViewState.GraphTitleColor, 11);
}

TEST_F(GraphColors, UndoOnABackgroundOutsideTheTable) {
    StartWithTraces({1});
    OpenGraph();
    DesktopSettings.GraphWindowColor = 0x123456;
    dialog = std::make_unique<TfrmGraphPlusOptions>([this] { graph->RepaintColors(); });
    dialog->FormActivate();
    TColor picked = 0;
    dialog->SetColorPicker([&picked](TColor& c) {
        picked = c;
        c = 0x00FF00; // Lime, which the table has
        return true;
    });
    Choose(5, nullptr);
    EXPECT_EQ(picked, 0x123456u);
    EXPECT_EQ(::Control<QComboBox>(*dialog, "ComboBox1")->currentText(), "Lime");
    ::Control<QPushButton>(*dialog, "btnApply")->click();
    EXPECT_EQ(DesktopSettings.GraphWindowColor, 0x00FF00u);
    ::Control<QPushButton>(*dialog, "btnUndo")->click();
    EXPECT_EQ(DesktopSettings.GraphWindowColor, 0x123456u);
    EXPECT_EQ(::Control<QComboBox>(*dialog, "ComboBox1")->currentIndex(), -1);
    EXPECT_EQ(::Control<QLabel>(*dialog, "pnlColorSample")->palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
}

TEST_F(GraphColors, AStoredIndexOutsideTheTableIsReported) {
    Open();
    ViewState.GraphGridColor = 77;
    Choose(6, nullptr);
    EXPECT_EQ(Shown(), std::vector<std::string>{"The current color of the select item is not in the list.\r\n"
                                                "Select a color from the list for this item."});
    EXPECT_EQ(::Control<QComboBox>(*dialog, "ComboBox1")->currentIndex(), -1);
    EXPECT_EQ(ViewState.GraphGridColor, 77);
}

} // namespace
