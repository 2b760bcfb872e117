// The chart views draw the record their host hands them: under a stand-in host, with no
// main window and no engine run, each is handed a prepared record and plots trace 1 from
// it, deflections as angles when the record (not the program-wide flag) asks for it, and
// asks for a recalculation of stale results only while it is open.
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "core/ViewState.h"
#include "editor/LockedZerosForm.h"
#include "graphs/BoresightForm.h"
#include "graphs/GraphPlusForm.h"
#include "graphs/TravisorForm.h"
#include "platform/Chart.h"
#include "platform/ShowModal.h"
#include "views/FrozenGrid.h"
#include "shell/LockedZerosNotice.h"
#include "shell/Application.h"
#include "support/PreparedResults.h"
#include "support/StandInViewHost.h"
#include "support/TestApplication.h"
#include "support/TraceState.h"

#include <QDialog>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

class ChartHandedRecordTest : public ::testing::Test {
protected:
    ChartHandedRecordTest() { EnsureTestApplication<TQuillmarkApplication>("graphs_tests"); }
    // As every test of the program, whatever ran before: the start-up state, the
    // locked-zeros notice the trace windows install (Explore asks it when it opens on
    // traces of different zero ranges) and every dialog answered by script.
    void SetUp() override {
        SetUpTraceState({});
        RegisterLockedZerosNotice(&ShowLockedZerosNotice);
        SetModalHandler([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
        host.record = prepared.record;
    }
    void TearDown() override {
        SetModalHandler({});
        SetUpTraceState({});
    }

    // Opens the view under the stand-in host, hands it the record and returns trace 1's
    // plotted points.
    QList<QPointF> Plot(const std::string& view, int quantity, const TResultData& record) {
        if (view == "Graph Traces") {
            ViewSettings.GraphPlusSettings.Kind = quantity;
            TfrmGraphPlus graph(host);
            graph.FormActivate();
            graph.RefreshView(record);
            return graph.Series().Trace(1) ? graph.Series().Trace(1)->Points() : QList<QPointF>{};
        }
        if (view == "Explore") {
            ViewSettings.TravisorDisplayTab = quantity == rqPath ? 4 : 7; // "Path", "Velocity"
            ViewSettings.TravisorPlotTrace[1] = true;
            TTravisorForm explore(host);
            explore.InitView();
            explore.RefreshView(record);
            return explore.Charts().Series(1) ? explore.Charts().Series(1)->Points() : QList<QPointF>{};
        }
        ViewSettings.BoresightSettings.Ranges[1].GraphRange = 200; // the graph spans 200 yards
        TfrmBoresight boresight(host);
        boresight.FormActivate();
        boresight.RefreshView(record);
        return boresight.SolutionSeries(1) ? boresight.SolutionSeries(1)->Points() : QList<QPointF>{};
    }

    // Activates an opened view with stale results, first while its open flag is down (as
    // while it closes or rebuilds), then while it is up: only the open view recalculates.
    template <class View> void ActivateStale(const char* name, View& view, bool& open) {
        for (const bool isOpen : {false, true}) {
            open = isOpen;
            host.stale = true;
            host.log.clear();
            view.FormActivate();
            EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "RecalcTraces"), isOpen ? 1 : 0)
                << name << (isOpen ? " open" : " closing");
        }
        host.stale = false;
    }

    TPreparedResults prepared;
    TStandInViewHost host;
};

TEST_F(ChartHandedRecordTest, OnlyAnOpenViewRecalculatesStaleResultsWhenActivated) {
    {
        TfrmGraphPlus graph(host);
        graph.FormActivate();
        ActivateStale("Graph Traces", graph, ViewState.GraphPlusOpen);
    }
    {
        TTravisorForm explore(host);
        explore.InitView();
        ActivateStale("Explore", explore, ViewState.TravisorOpen);
    }
    {
        TfrmBoresight boresight(host);
        boresight.FormActivate();
        ActivateStale("Boresight", boresight, ViewState.BoresightOpen);
    }
}

TEST_F(ChartHandedRecordTest, GraphTracesGridWritesTheSightUnitOfItsRecord) {
    // The program's unit stays MOA; the record was drawn in another.
    TResultData record = prepared.WithAngle(rqPath);
    record.SightUnitSymbol = "MRad";
    host.record = record;
    ViewSettings.GraphPlusSettings.Kind = rqPath;
    TfrmGraphPlus graph(host);
    graph.FormActivate();
    graph.RefreshView(record);
    TChart* chart = graph.Series().Chart();
    graph.Cursor().SetAtPixel(chart->AxisEndPixel(TChartAxis::Bottom),
                              (chart->AxisStartPixel(TChartAxis::Left) + chart->AxisEndPixel(TChartAxis::Left)) / 2);
    auto* grid = graph.findChild<TFrozenGrid*>("StringGrid1");
    ASSERT_NE(grid, nullptr);
    bool path = false;
    for (int c = 1; c < grid->ColCount(); ++c) {
        if (!grid->Cell(c, 0).startsWith("Path")) continue;
        path = true;
        EXPECT_EQ(grid->Cell(c, 0), "Path MRad");
    }
    EXPECT_TRUE(path);
}

TEST_F(ChartHandedRecordTest, EachChartViewPlotsTheRecordItIsHanded) {
    // Ranges in yards are engine steps of the prepared record (1-yard steps).
    const std::function<double(double)> velocity = [](double x) { return 3000 - x; };
    const std::function<double(double)> pathInches = [](double x) { return 1.0472 * x / 100; };
    const std::function<double(double)> oneMoa = [](double) { return 1.0; };
    const struct Case {
        const char* view;
        int quantity;
        bool pathAsAngle;
        const std::function<double(double)>& y;
    } cases[] = {
        {"Graph Traces", rqVelocity, false, velocity}, {"Graph Traces", rqPath, false, pathInches},
        {"Graph Traces", rqPath, true, oneMoa},        {"Explore", rqVelocity, false, velocity},
        {"Explore", rqPath, true, oneMoa},             {"Boresight", rqPath, false, pathInches},
    };
    for (const Case& c : cases) {
        const TResultData record = c.pathAsAngle ? prepared.WithAngle(rqPath) : prepared.record;
        const QList<QPointF> points = Plot(c.view, c.quantity, record);
        const std::string what = std::string(c.view) + " " + std::to_string(c.quantity) + (c.pathAsAngle ? " angle" : "");
        ASSERT_GT(points.size(), 10) << what;
        int checked = 0;
        for (const QPointF& p : points) {
            if (c.pathAsAngle && p.x() == 0) continue; // the muzzle sees no angle
            EXPECT_NEAR(p.y(), c.y(p.x()), 1e-3) << what << " at " << p.x();
            ++checked;
        }
        EXPECT_GT(checked, 10) << what;
        EXPECT_FALSE(ViewState.MOAPath) << what;
    }
}

} // namespace
