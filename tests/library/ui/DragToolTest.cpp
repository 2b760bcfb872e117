// The drag analyzer through the real main window, trace windows and widgets: opening and
// closing, the trace boxes, the velocity window of the track bars, the plotted curves and
// Mach bars, colours, settings across a restart, printing and the picture file.
#include "library/ui/DragAnalyzerForm.h"

#include "core/DesktopSettings.h"
#include "core/DragTables.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "editor/TraceWindows.h"
#include "platform/Chart.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "platform/report/ReportSystem.h"
#include "shell/Application.h"
#include "shell/MainForm.h"
#include "support/CaptionFit.h"
#include "support/ControlByName.h"
#include "support/DragFixtures.h"
#include "support/ScriptedSession.h"
#include "support/TempFolder.h"
#include "support/TestApplication.h"
#include "support/TypicalTrace.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/RestartSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DragTool : public ::testing::Test {
  protected:
    DragTool() { EnsureTestApplication<TQuillmarkApplication>("library_ui_tests"); }
    void SetUp() override {
        StartScriptedSession(folder);
        answerDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
        SetModalHandler([this](QDialog& dialog) { return answerDialog(dialog); });
    }
    void TearDown() override {
        form.reset();
        SetModalHandler({});
        TReportSystem::SetDestinationChooser({});
    }
    // The program on the temporary folder with a table from 100 to 5850 f/s ("T5850":
    // 100..4000 by 10, extended by 1850) given to every trace.
    void Start(std::initializer_list<int> open) {
        folder.write("T5850.dct", DctText("T5850,test table", 100, 4000, 10, LinearRatioValue));
        form = std::make_unique<TMainForm>(folder.folder());
        InstallTraceWindows(*form);
        form->RegisterView(TViewId::DragTool, DragAnalyzerViewFactory());
        LoadAllDragTables();
        for (int t = 1; t <= 3; ++t) {
            FillTypicalTrace(t);
            SharedState.TraceInputs[t][tf::DragTableName] = "T5850";
        }
        for (int t : open)
            form->OpenTraceWindow(t);
        form->resize(1100, 850);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        TMessageService::Instance().shownTexts.clear();
    }
    TfrmDragTool* Open() {
        form->Item("Dragfunctiontool1")->trigger();
        tool = qobject_cast<TfrmDragTool*>(form->View(TViewId::DragTool));
        if (tool && !tool->Activated()) tool->FormActivate();
        Plot();
        return tool;
    }
    // The timer's tick, without waiting for it.
    void Plot() {
        if (!tool) return;
        Control<QTimer>("TimerPlot")->stop();
        tool->TimerPlotTimer();
    }
    // The window's control of that object name.
    template <class T> T* Control(const char* name) const { return ::Control<T>(*tool, name); }
    std::vector<std::string> Shown() {
        auto& m = TMessageService::Instance();
        std::vector<std::string> shown = m.shownTexts;
        m.shownTexts.clear();
        return shown;
    }
    const QList<QPointF>& Curve(int t) { return tool->Plot().Series(t).Curve->Points(); }
    std::vector<QString> LegendTitles() {
        std::vector<QString> titles;
        TChart* chart = Control<TChart>("Chart1");
        for (int i = 0; i < chart->SeriesCount(); ++i)
            if (chart->Series(i)->InLegend()) titles.push_back(chart->Series(i)->Title());
        return titles;
    }
    void CloseTrace(int t) {
        TraceForms[t]->CloseTrace();
        QApplication::processEvents();
    }

    TempFolder folder;
    std::unique_ptr<TMainForm> form;
    TfrmDragTool* tool = nullptr;
    std::function<int(QDialog&)> answerDialog;
};

TEST_F(DragTool, WithoutATraceWindowThereIsNoView) {
    Start({});
    form->Item("Dragfunctiontool1")->trigger();
    EXPECT_EQ(Shown(), std::vector<std::string>{"No Traces are active"});
    EXPECT_EQ(form->View(TViewId::DragTool), nullptr);
    // A window restored while no trace window is open closes at its first activation.
    auto* view = static_cast<TfrmDragTool*>(DragAnalyzerViewFactory()(*form));
    form->AddMdiChild(view);
    view->FormActivate();
    EXPECT_TRUE(view->Closed());
    EXPECT_FALSE(ViewState.DragToolOpen);
}

TEST_F(DragTool, DefaultSettingsShowTheWindowFrom500To4500InvertedAndTheControls) {
    Start({1});
    ASSERT_TRUE(Open());
    EXPECT_EQ(tool->windowTitle(), "Drag Analyzer");
    EXPECT_TRUE(ViewState.DragToolOpen);
    EXPECT_EQ(Control<QTabBar>("TabSetVelRange")->tabText(1), "Chart Controls");
    EXPECT_EQ(Control<QCheckBox>("cbChartLegend")->text(), "Chart Legned");
    EXPECT_EQ(Control<QCheckBox>("cbTrace1Active")->text().toStdString(),
              "Trace 1:  " + SharedState.TraceInputs[1][tf::TraceName].str());
    EXPECT_EQ(Control<QCheckBox>("cbTrace2Active")->text(), "Trace 2:");
    EXPECT_FALSE(Control<QCheckBox>("cbTrace2Active")->isEnabled());
    // The span is the table's, the window the saved 500..4500 f/s.
    EXPECT_EQ(tool->TrackMin(), 100);
    EXPECT_EQ(tool->TrackMax(), 5850);
    EXPECT_EQ(tool->GetMinVelocity(), 500);
    EXPECT_EQ(tool->GetMaxVelocity(), 4500);
    const QList<QPointF>& points = Curve(1);
    ASSERT_FALSE(points.isEmpty());
    EXPECT_NEAR(points.first().x(), 500 / 1120.27, 1e-9); // "Velocity as Mach" is on by default
    EXPECT_NEAR(points.last().x(), 4500 / 1120.27, 1e-9);
    EXPECT_EQ(points.size(), 401);
    EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Bottom),
              "Ground Velocity as Metro Std. Mach Number");
    EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Left), "Drag in G's");
    EXPECT_EQ(Control<TChart>("Chart1")->Title(), "Drag vs. Velocity");
    // Inverted: 4500 f/s at the left end of the bottom axis.
    EXPECT_LT(Control<TChart>("Chart1")->ValueToPixel(TChartAxis::Bottom, points.last().x()),
              Control<TChart>("Chart1")->ValueToPixel(TChartAxis::Bottom, points.first().x()));
    EXPECT_EQ(
        LegendTitles(),
        std::vector<QString>{QString::fromStdString(SharedState.TraceInputs[1][tf::TraceName].str()) + "  "});
}

TEST_F(DragTool, TrackBarRules) {
    Start({1});
    ASSERT_TRUE(Open());
    auto dragMax = [&](int v) {
        Control<QSlider>("TrackBarMax")->setValue(tool->TrackMax() + tool->TrackMin() - v);
    };
    // The maximum dragged to 300 f/s while the minimum is 500: the minimum follows to 200.
    dragMax(300);
    EXPECT_EQ(tool->GetMaxVelocity(), 300);
    EXPECT_EQ(tool->GetMinVelocity(), 200);
    Plot();
    // Below the span's bottom + 100: the minimum at the bottom, the maximum 100 above it.
    dragMax(150);
    EXPECT_EQ(tool->GetMinVelocity(), 100);
    EXPECT_EQ(tool->GetMaxVelocity(), 200);
    Plot();
    // The minimum dragged above the maximum - 100 pushes the maximum, at most to the top.
    tool->SetMaxVelocity(4000);
    Control<QSlider>("TrackBarMin")->setValue(tool->TrackMax() + tool->TrackMin() - 5800);
    EXPECT_EQ(tool->GetMaxVelocity(), 5850);
    EXPECT_EQ(tool->GetMinVelocity(), 5750);
    Plot();
    // Inverting keeps the window; only the positions mirror.
    tool->SetMinVelocity(800);
    tool->SetMaxVelocity(3000);
    const int position = Control<QSlider>("TrackBarMax")->value();
    Control<QCheckBox>("cbInvertVel")->click();
    EXPECT_EQ(tool->GetMinVelocity(), 800);
    EXPECT_EQ(tool->GetMaxVelocity(), 3000);
    EXPECT_EQ(Control<QSlider>("TrackBarMax")->value(), 3000);
    EXPECT_NE(Control<QSlider>("TrackBarMax")->value(), position);
    Plot();
    EXPECT_NEAR(Curve(1).first().x(), 800 / 1120.27, 1e-9);
    // No box checked: both bars off, span 200..6000 at 4500 and 500 f/s.
    Control<QCheckBox>("cbTrace1Active")->click();
    EXPECT_FALSE(Control<QSlider>("TrackBarMax")->isEnabled());
    EXPECT_FALSE(Control<QSlider>("TrackBarMin")->isEnabled());
    EXPECT_EQ(Control<QSlider>("TrackBarMax")->minimum(), 200);
    EXPECT_EQ(Control<QSlider>("TrackBarMax")->maximum(), 6000);
    EXPECT_EQ(tool->GetMaxVelocity(), 4500);
    EXPECT_EQ(tool->GetMinVelocity(), 500);
    Plot();
    EXPECT_EQ(tool->Plot().Series(1).Curve, nullptr);
}

TEST_F(DragTool, TheTimerCoalescesChanges) {
    Start({1});
    ASSERT_TRUE(Open());
    Control<QCheckBox>("cbChartGrid")->click();
    EXPECT_TRUE(Control<QTimer>("TimerPlot")->isActive());
    const int left = Control<QTimer>("TimerPlot")->remainingTime();
    QTest::qWait(30);
    Control<QCheckBox>("cbMach")->click(); // a second change does not restart the running timer
    EXPECT_LE(Control<QTimer>("TimerPlot")->remainingTime(), left);
    QTest::qWait(150);
    EXPECT_FALSE(Control<QTimer>("TimerPlot")->isActive());
    EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Bottom), "Ground Velocity F/S");
    EXPECT_NEAR(Curve(1).first().x(), 500, 1e-9);
    EXPECT_FALSE(ViewSettings.DragToolSettings.ShowGrid);
    EXPECT_FALSE(ViewSettings.DragToolSettings.VelocityAsMach);
}

TEST_F(DragTool, MachBarsAtTheWindowsEndsAndMetricAxis) {
    Start({1});
    // A cold trace 2: its speed of sound, and so its bar, lies well below trace 1's.
    SharedState.TraceInputs[2][tf::Temperature] = "0";
    form->OpenTraceWindow(2);
    ASSERT_TRUE(Open());
    Control<QCheckBox>("cbMach")->click();
    Control<QCheckBox>("cbMachBars")->click();
    Plot();
    const TDragTraceData& d = tool->TraceData(1);
    const int g = static_cast<int>(std::nearbyint(d.SoundSpeed + d.WindComponent));
    for (int t : {1, 2}) {
        const TDragTraceData& own = tool->TraceData(t);
        ASSERT_EQ(tool->Plot().Series(t).MachBar->Count(), 2) << t;
        EXPECT_NEAR(tool->Plot().Series(t).MachBar->Points()[0].x(), own.SoundSpeed + own.WindComponent, 1e-3) << t;
    }
    EXPECT_GT(d.SoundSpeed - tool->TraceData(2).SoundSpeed, 30);
    // A Mach 1 ground velocity at the window's minimum or maximum gets no bar.
    for (bool atMinimum : {true, false}) {
        if (atMinimum)
            tool->SetMinVelocity(g);
        else {
            tool->SetMinVelocity(500);
            tool->SetMaxVelocity(g);
        }
        Plot();
        EXPECT_EQ(tool->Plot().Series(1).MachBar->Count(), 0) << atMinimum;
    }
    // Metric: the axis in m/s, the bars and the window still in f/s. The tool draws in the
    // unit system of the record it is handed, at the timer's tick too, whatever record is
    // in force by then.
    tool->SetMaxVelocity(4500);
    SharedState.MetricUnits = true;
    tool->RefreshView(CurrentResultData());
    SharedState.MetricUnits = false;
    Plot();
    EXPECT_EQ(Control<TChart>("Chart1")->AxisTitle(TChartAxis::Bottom), "Ground Velocity M/S");
    EXPECT_NEAR(Curve(1).first().x(), 500 * 0.3048, 1e-9);
    ASSERT_EQ(tool->Plot().Series(1).MachBar->Count(), 2);
    EXPECT_NEAR(tool->Plot().Series(1).MachBar->Points()[0].x(), (d.SoundSpeed + d.WindComponent) * 0.3048,
                1e-3);
}

TEST_F(DragTool, AFailedTableInTheBoxAndTheLegend) {
    Start({1, 2});
    folder.write("Bad.dct", "a\r\nb\r\nBad,x\r\n100,0.1\r\n150,0.2\r\n210,0.3\r\n");
    LoadAllDragTables();
    SharedState.TraceInputs[2][tf::DragTableName] = "Bad";
    ASSERT_TRUE(Open());
    EXPECT_EQ(Control<QCheckBox>("cbTrace2Active")->text(), "Drag Table Failed to Load: Bad");
    EXPECT_FALSE(Control<QCheckBox>("cbTrace2Active")->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>("cbTrace2Active")->isChecked());
    // The plot lists it, without points; a refresh does not.
    EXPECT_EQ(LegendTitles().size(), 2u);
    EXPECT_EQ(Curve(2).size(), 0);
    tool->RefreshView(CurrentResultData());
    EXPECT_EQ(LegendTitles().size(), 1u);
    // Not printed either: its box is unchecked.
    EXPECT_EQ(tool->TrackMax(), 5850);
}

TEST_F(DragTool, ClosingTraceTwoAndTheLastTrace) {
    Start({1, 2});
    ASSERT_TRUE(Open());
    ASSERT_EQ(LegendTitles().size(), 2u);
    CloseTrace(2);
    Plot();
    EXPECT_EQ(Control<QCheckBox>("cbTrace2Active")->text(), "Trace 2:");
    EXPECT_FALSE(Control<QCheckBox>("cbTrace2Active")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("cbTrace2Active")->isEnabled());
    EXPECT_EQ(LegendTitles().size(), 1u);
    EXPECT_TRUE(tool->ShowsTrace(2));                           // drawn again once its window is back
    EXPECT_FALSE(ViewSettings.DragToolSettings.TraceActive[2]); // but saved unchecked meanwhile
    form->OpenTraceWindow(2);
    tool->FormActivate();
    Plot();
    EXPECT_EQ(LegendTitles().size(), 2u);
    CloseTrace(1);
    CloseTrace(2);
    EXPECT_EQ(form->View(TViewId::DragTool), nullptr);
    EXPECT_FALSE(ViewState.DragToolOpen);
}

TEST_F(DragTool, LegendBoxAndTraceNames) {
    Start({1});
    ASSERT_TRUE(Open());
    Control<QCheckBox>("cbUseTraceName")->click();
    Plot();
    EXPECT_EQ(LegendTitles(), std::vector<QString>{"Trace 1  "});
    // Unchecking "Chart Legned" disables "Use Trace Name" and keeps its state.
    Control<QCheckBox>("cbChartLegend")->click();
    EXPECT_FALSE(Control<QCheckBox>("cbUseTraceName")->isEnabled());
    EXPECT_FALSE(Control<QCheckBox>("cbUseTraceName")->isChecked());
    Control<QCheckBox>("cbChartLegend")->click();
    EXPECT_TRUE(Control<QCheckBox>("cbUseTraceName")->isEnabled());
    // The legend's box of a trace switches its curve off and on.
    Plot();
    auto* box = qobject_cast<QCheckBox*>(Control<TChart>("Chart1")->LegendBox(tool->Plot().Series(1).Legend));
    ASSERT_TRUE(box);
    box->click();
    EXPECT_FALSE(tool->Plot().Series(1).Curve->Active());
    box->click();
    EXPECT_TRUE(tool->Plot().Series(1).Curve->Active());
}

TEST_F(DragTool, EveryChartControlShowsWholeAtTheDefaultWidth) {
    Start({});
    for (int t = 1; t <= 3; ++t) {
        SharedState.TraceInputs[t][tf::TraceName] =
            "Default Trace " + std::to_string(t); // the program's own names
        form->OpenTraceWindow(t);
    }
    ViewSettings.DragToolSettings.Bounds = {20, 60, 470, 293}; // the default of the settings record
    ASSERT_TRUE(Open());
    ASSERT_TRUE(tool->Window());
    ASSERT_EQ(tool->Window()->width(), 470);
    Control<QTabBar>("TabSetVelRange")->setCurrentIndex(1);
    QApplication::processEvents();
    const QList<QAbstractButton*> boxes =
        Control<QStackedWidget>("Notebook1")->currentWidget()->findChildren<QAbstractButton*>();
    ASSERT_EQ(boxes.size(), 10); // seven options and the three traces
    for (const QAbstractButton* box : boxes)
        EXPECT_TRUE(CaptionShowsWhole(
            box, Control<QStackedWidget>("Notebook1"))); // also the bottom row, inside the 87 pixels
}

TEST_F(DragTool, TraceColours) {
    ViewState.GraphTraceColors = {0, 12, 2, 9};
    Start({1, 2});
    ASSERT_TRUE(Open());
    const QColor graphRed = tool->TraceColor(1);
    EXPECT_EQ(tool->Plot().Series(1).Curve->Color(), graphRed);
    answerDialog = [](QDialog& d) {
        qobject_cast<QColorDialog*>(&d)->setCurrentColor(QColor(10, 20, 30));
        return static_cast<int>(QDialog::Accepted);
    };
    const QColor second = tool->TraceColor(2);
    Control<QAction>("Trace1color1")->trigger();
    EXPECT_FALSE(ViewSettings.DragToolSettings.UseGraphColors);
    EXPECT_EQ(tool->TraceColor(1), QColor(10, 20, 30));
    EXPECT_EQ(tool->TraceColor(2), second);
    EXPECT_EQ(tool->Plot().Series(1).Curve->Color(), QColor(10, 20, 30));
    // Cancel changes nothing; the graph colours come back with the option.
    answerDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    Control<QAction>("Trace2color1")->trigger();
    EXPECT_EQ(tool->TraceColor(2), second);
    Control<QAction>("UseGraphDisplaysColors1")->trigger();
    EXPECT_TRUE(ViewSettings.DragToolSettings.UseGraphColors);
    EXPECT_EQ(tool->TraceColor(1), graphRed);
}

TEST_F(DragTool, SettingsSurviveARestart) {
    Start({1});
    ASSERT_TRUE(Open());
    Control<QLineEdit>("EditChartTitle")->setText("My drags   ");
    Control<QCheckBox>("cbMachBars")->click();
    Control<QCheckBox>("cbInvertVel")->click();
    tool->SetMinVelocity(700);
    tool->SetMaxVelocity(3300);
    Control<QTabBar>("TabSetVelRange")->setCurrentIndex(2);
    Plot();
    tool->CloseView();
    QApplication::processEvents();
    EXPECT_EQ(ViewSettings.DragToolSettings.Title.str(), "My drags");
    WriteRestartFile(std::string());
    ViewSettings.DragToolSettings = TDragToolSettings{};
    ReadRestartFile(std::string());
    form.reset();
    Start({1});
    ASSERT_TRUE(Open());
    EXPECT_EQ(Control<QLineEdit>("EditChartTitle")->text(), "My drags");
    EXPECT_TRUE(Control<QCheckBox>("cbMachBars")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>("cbInvertVel")->isChecked());
    EXPECT_EQ(tool->GetMinVelocity(), 700);
    EXPECT_EQ(tool->GetMaxVelocity(), 3300);
    EXPECT_EQ(Control<QTabBar>("TabSetVelRange")->currentIndex(), 2);
    // The Information page of the shown trace: standard air for the typical trace's inputs.
    EXPECT_TRUE(Control<QWidget>("pnlInfoTabTrace1Data")->isVisibleTo(tool));
    EXPECT_FALSE(Control<QWidget>("pnlInfoTabTrace2Data")->isVisibleTo(tool));
    EXPECT_TRUE(Control<QLabel>("lblInfoT1MachVel")->text().endsWith(" f/s"));
    EXPECT_TRUE(Control<QLabel>("lblInfoT1AirDensity")->text().endsWith(" %"));
}

} // namespace
