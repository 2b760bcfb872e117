// The classic graph's controls dialog, played through the view's Controls button: what
// Apply stores, what Cancel keeps, the trace rows, the proposed titles and the legends
// offered to the trace database.
#include "GraphViewFixture.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "tracefiles/TraceDatabase.h"
#include "views/GraphCtlForm.h"
#include "views/GraphPoints.h"
#include "support/ControlByName.h"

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
        Control<QComboBox>(d, "ComboBox1")->setCurrentIndex(gtPath);
        Control<QComboBox>(d, "ComboBox2")->setCurrentIndex(2);
        Control<QComboBox>(d, "ComboBox3")->setCurrentIndex(4);
        Control<QLineEdit>(d, "Edit1")->setText("My path");
        Control<QComboBox>(d, "ComboBox7")->setCurrentIndex(14);
        Control<QCheckBox>(d, "SymbolsCheckBox")->setChecked(false);
        Control<QCheckBox>(d, "GridCheckBox")->setChecked(false);
        Control<QComboBox>(d, "ComboBox11")->setCurrentIndex(4);
    };
    graph->FormKeyDown(Qt::Key_Left, Qt::ShiftModifier); // the crosshair is reset by either button
    ASSERT_EQ(graph->CrosshairAt().x(), 576);
    Play([&](TGraphCtlForm& d) {
        EXPECT_FALSE(Control<QCheckBox>(d, "Trace2Box")->isEnabled());
        EXPECT_EQ(Control<QLineEdit>(d, "Edit3")->text(), "(not active)");
        changeEveryControl(d);
        Control<QPushButton>(d, "CancelBtn")->click();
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
        Control<QPushButton>(d, "ApplyBtn")->click();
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
        EXPECT_EQ(Control<QComboBox>(d, "ComboBox9")->currentIndex(), -1);
        EXPECT_EQ(Control<QComboBox>(d, "ComboBox5")->currentIndex(), -1);
        Control<QPushButton>(d, "ApplyBtn")->click();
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
            Control<QComboBox>(d, "ComboBox1")->setCurrentIndex(p.type);
            d.ComboBox1Change();
            EXPECT_EQ(Control<QLineEdit>(d, "Edit1")->text(), p.title);
        }
        Control<QCheckBox>(d, "Trace2Box")->click(); // unticked: the row's legend and colour are off
        EXPECT_FALSE(Control<QLineEdit>(d, "Edit3")->isEnabled());
        EXPECT_FALSE(Control<QComboBox>(d, "ComboBox6")->isEnabled());
        Control<QLineEdit>(d, "Edit3")->setText("kept");
        Control<QToolButton>(d, "SpeedButton2")->click(); // does nothing while unticked
        EXPECT_EQ(Control<QLineEdit>(d, "Edit3")->text(), "kept");
        Control<QToolButton>(d, "SpeedButton1")->click();
        EXPECT_EQ(Control<QLineEdit>(d, "Edit2")->text().toStdString(), SharedState.TraceInputs[1][tf::TraceName].str());
        Control<QPushButton>(d, "CancelBtn")->click();
    });
}

TEST_F(GraphCtlFormTest, OnlyAChangedLegendIsOfferedToTheTraceDatabase) {
    ASSERT_TRUE(OpenGraph({1}));
    SharedState.TraceLegends[1] = "old";
    TraceFileState.TracesSaved = 0;
    Play([](TGraphCtlForm& d) { Control<QPushButton>(d, "ApplyBtn")->click(); });
    EXPECT_EQ(TraceFileState.TracesSaved, 0);
    Play([](TGraphCtlForm& d) {
        Control<QLineEdit>(d, "Edit2")->setText("new legend");
        Control<QPushButton>(d, "ApplyBtn")->click();
    });
    EXPECT_EQ(SharedState.TraceLegends[1].str(), "new legend");
    const int saved = TraceFileState.TracesSaved;
    EXPECT_EQ(saved, TraceFileState.TraceWasNew ? 1 : 0);
    // The name is in the database now: a second change is shown but not stored.
    Play([](TGraphCtlForm& d) {
        Control<QLineEdit>(d, "Edit2")->setText("newer legend");
        Control<QPushButton>(d, "ApplyBtn")->click();
    });
    EXPECT_EQ(SharedState.TraceLegends[1].str(), "newer legend");
    EXPECT_EQ(TraceFileState.TracesSaved, saved);
}

} // namespace
