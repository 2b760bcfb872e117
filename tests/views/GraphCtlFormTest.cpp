// The classic graph's controls dialog, played through the view's Controls button: what
// Apply stores, what Cancel keeps, the trace rows, the proposed titles and the legends
// offered to the trace database.
#include "GraphViewFixture.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "tracefiles/TraceDatabase.h"
#include "views/GraphCtlForm.h"
#include "views/GraphPoints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class GraphCtlFormTest : public GraphViewTest {
protected:
    // Opens the dialog from the view, lets `play` act in it, and returns how it ended.
    int Play(const std::function<void(TGraphCtlForm&)>& play) {
        int result = -1;
        answerDialog = [&](QDialog& dialog) {
            auto* controls = qobject_cast<TGraphCtlForm*>(&dialog);
            if (!controls) return static_cast<int>(QDialog::Rejected);
            EXPECT_EQ(controls->windowTitle(), "Graph Controls (Classic)");
            play(*controls);
            result = controls->result();
            return result;
        };
        graph->ControlsBtnClick();
        return result;
    }
};

TEST_F(GraphCtlFormTest, ApplyStoresEveryControlAndCancelNone) {
    ASSERT_TRUE(OpenGraph({1, 3}));
    // The same changes, cancelled first, then applied.
    const auto changeEveryControl = [](TGraphCtlForm& d) {
        d.ComboBox1->setCurrentIndex(gtPath);
        d.ComboBox2->setCurrentIndex(2);
        d.ComboBox3->setCurrentIndex(4);
        d.Edit1->setText("My path");
        d.TraceColorBox[3]->setCurrentIndex(14);
        d.SymbolsCheckBox->setChecked(false);
        d.GridCheckBox->setChecked(false);
        d.ComboBox11->setCurrentIndex(4);
    };
    graph->FormKeyDown(Qt::Key_Left, Qt::ShiftModifier); // the crosshair is reset by either button
    ASSERT_EQ(graph->CrosshairAt().x(), 576);
    Play([&](TGraphCtlForm& d) {
        EXPECT_FALSE(d.TraceBox[2]->isEnabled());
        EXPECT_EQ(d.LegendEdit[2]->text(), "(not active)");
        changeEveryControl(d);
        d.CancelBtn->click();
    });
    EXPECT_EQ(ViewState.GraphType, gtVelocity);
    EXPECT_EQ(ViewState.GraphTitle.str(), "Bullet Velocity");
    EXPECT_EQ(ViewState.GraphTraceColors[3], 9);
    EXPECT_TRUE(ViewState.GraphSymbols);
    EXPECT_EQ(graph->CrosshairAt().x(), 586);

    graph->FormKeyDown(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(graph->CrosshairAt().x(), 576);
    const int result = Play([&](TGraphCtlForm& d) {
        changeEveryControl(d);
        d.ApplyBtn->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(ViewState.GraphType, gtPath);
    EXPECT_EQ(ViewState.GraphRange, 2);
    EXPECT_EQ(ViewState.GraphMagnify, 4);
    EXPECT_EQ(ViewState.GraphTitle.str(), "My path");
    EXPECT_EQ(ViewState.GraphTraceColors[3], 14);
    EXPECT_FALSE(ViewState.GraphSymbols);
    EXPECT_FALSE(ViewState.GraphGrid);
    EXPECT_EQ(ViewState.GraphLegendColor, 4);
    EXPECT_EQ(graph->CrosshairAt().x(), 586);
    EXPECT_EQ(graph->GraphPoints().RangePart, 3); // the redraw rebuilt the points for the middle half
}

TEST_F(GraphCtlFormTest, AColourTheListDoesNotOfferIsKept) {
    ASSERT_TRUE(OpenGraph({1}));
    ViewState.GraphGridColor = 30;
    ViewState.GraphTraceColors[1] = 20;
    Play([](TGraphCtlForm& d) {
        EXPECT_EQ(d.ComboBox9->currentIndex(), -1);
        EXPECT_EQ(d.TraceColorBox[1]->currentIndex(), -1);
        d.ApplyBtn->click();
    });
    EXPECT_EQ(ViewState.GraphGridColor, 30);
    EXPECT_EQ(ViewState.GraphTraceColors[1], 20);
}

TEST_F(GraphCtlFormTest, TraceRowsProposedTitlesAndTraceNames) {
    ASSERT_TRUE(OpenGraph({1, 2}));
    Play([](TGraphCtlForm& d) {
        struct Proposal {
            int type;
            const char* title;
        };
        for (const Proposal& p : {Proposal{gtZeroAdj, "Zero Adjustment"}, Proposal{gtTOF, "Time Of Flight"},
                                  Proposal{gtCDFC, "Combined Distance From Center"}}) {
            d.ComboBox1->setCurrentIndex(p.type);
            d.ComboBox1Change();
            EXPECT_EQ(d.Edit1->text(), p.title);
        }
        d.TraceBox[2]->click(); // unticked: the row's legend and colour are off
        EXPECT_FALSE(d.LegendEdit[2]->isEnabled());
        EXPECT_FALSE(d.TraceColorBox[2]->isEnabled());
        d.LegendEdit[2]->setText("kept");
        d.SpeedButton[2]->click(); // does nothing while unticked
        EXPECT_EQ(d.LegendEdit[2]->text(), "kept");
        d.SpeedButton[1]->click();
        EXPECT_EQ(d.LegendEdit[1]->text().toStdString(), SharedState.TraceInputs[1][tf::TraceName].str());
        d.CancelBtn->click();
    });
}

TEST_F(GraphCtlFormTest, OnlyAChangedLegendIsOfferedToTheTraceDatabase) {
    ASSERT_TRUE(OpenGraph({1}));
    SharedState.TraceLegends[1] = "old";
    TraceFileState.TracesSaved = 0;
    Play([](TGraphCtlForm& d) { d.ApplyBtn->click(); });
    EXPECT_EQ(TraceFileState.TracesSaved, 0);
    Play([](TGraphCtlForm& d) {
        d.LegendEdit[1]->setText("new legend");
        d.ApplyBtn->click();
    });
    EXPECT_EQ(SharedState.TraceLegends[1].str(), "new legend");
    const int saved = TraceFileState.TracesSaved;
    EXPECT_EQ(saved, TraceFileState.TraceWasNew ? 1 : 0);
    // The name is in the database now: a second change is shown but not stored.
    Play([](TGraphCtlForm& d) {
        d.LegendEdit[1]->setText("newer legend");
        d.ApplyBtn->click();
    });
    EXPECT_EQ(SharedState.TraceLegends[1].str(), "newer legend");
    EXPECT_EQ(TraceFileState.TracesSaved, saved);
}

} // namespace
