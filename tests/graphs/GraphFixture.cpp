#include "GraphFixture.h"

#include "core/DesktopSettings.h"
#include "core/ProgramState.h"
#include "core/RangeSteps.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "editor/TraceWindows.h"
#include "graphs/TravisorForm.h"
#include "platform/Chart.h"
#include "platform/Messages.h"
#include "platform/ShowModal.h"
#include "shell/Application.h"
#include "support/TestApplication.h"
#include "support/ScriptedSession.h"
#include "support/TypicalTrace.h"
#include "tracefiles/RestartFile.h"
#include "tracefiles/RestartSettings.h"
#include "views/FrozenGrid.h"

#include <QAction>
#include <QSettings>
#include <QTabBar>
#include <QTest>

GraphTest::GraphTest() { EnsureTestApplication<TQuillmarkApplication>("graphs_tests"); }

void GraphTest::SetUp() {
    // A metric start writes the restart file from the state before the main window exists.
    ResetProgramState();
    StartScriptedSession(folder);
    answerDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    SetModalHandler([this](QDialog& dialog) { return answerDialog(dialog); });
}

void GraphTest::TearDown() {
    form.reset();
    SetModalHandler({});
}

void GraphTest::StartWithTraces(std::initializer_list<int> open, bool metric) {
    if (metric) {
        // The unit system comes from the restart file at start-up.
        SharedState.ProgramFolder = folder.folder();
        SetAllBlockDefaults();
        DesktopSettings.MetricAtNextStart = SharedState.MetricUnits = SharedState.RangeInMeters = true;
        WriteRestartFile(std::string());
    }
    form = std::make_unique<TMainForm>(folder.folder());
    InstallTraceWindows(*form);
    form->RegisterView(TViewId::GraphPlus, GraphPlusViewFactory());
    form->RegisterView(TViewId::Explore, TravisorViewFactory());
    for (int t = 1; t <= 3; ++t) FillTypicalTrace(t);
    for (int t : open) form->OpenTraceWindow(t);
    form->resize(1000, 800);
    TMessageService::Instance().shownTexts.clear();
}

TfrmGraphPlus* GraphTest::OpenGraph() {
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->Item("GraphTraces3")->trigger();
    graph = qobject_cast<TfrmGraphPlus*>(form->View(TViewId::GraphPlus));
    if (graph) graph->FormActivate();
    return graph;
}

void GraphTest::SelectKind(int kind) { Control<QTabBar>("TabSet1")->setCurrentIndex(kind); }

TChart* GraphTest::Chart() const { return Control<TChart>("Chart1"); }

TFrozenGrid* GraphTest::Grid() const { return Control<TFrozenGrid>("StringGrid1"); }

QList<QPointF> GraphTest::PointsOf(int trace) const {
    return graph->Series().Trace(trace)->Points();
}

std::vector<std::string> GraphTest::Shown() {
    auto& m = TMessageService::Instance();
    std::vector<std::string> shown = m.shownTexts;
    m.shownTexts.clear();
    return shown;
}

void GraphTest::FillSyntheticRows(int t, int rows, int failedFrom) {
    for (int i = 0; i <= rows; ++i) {
        const double r = i * RangeStepUnits();
        const bool failed = failedFrom >= 0 && i >= failedFrom;
        SharedState.ResultTOF.Edit(t)[i] = failed ? -1.0 : 0.001 * r;
        SharedState.ResultVelocity.Edit(t)[i] = failed ? 0 : 3000 - r;
        SharedState.ResultPath.Edit(t)[i] = failed ? 999999.0 : -r / 10;
        SharedState.ResultDrift.Edit(t)[i] = failed ? 999999.0 : r / 100;
        SharedState.ResultDrop.Edit(t)[i] = failed ? 0 : r / 10;
        SharedState.ResultEnergy.Edit(t)[i] = failed ? -1.0 : 3000 - r;
        SharedState.ResultMomentum.Edit(t)[i] = failed ? -1.0 : 50 - r / 100;
        SharedState.ResultCDFC.Edit(t)[i] = failed ? -1.0 : r / 10;
        SharedState.ResultZeroAdj.Edit(t)[i] = failed ? 1900.0 : r / 100;
    }
    BuildResultData();
}
