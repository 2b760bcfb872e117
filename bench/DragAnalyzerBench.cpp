// The drag analyzer with three traces: RefreshView with their tables held (bands, air,
// wind and curves rebuilt, the chart laid out again), and a track-bar move through the
// timer's plot to the chart painted anew. Goal: each within 16 ms (one frame). A refresh
// that leaves a trace without its curve, or a move whose chart does not end at the new
// maximum velocity, fails the benchmark.
#include "BenchProgram.h"
#include "QtBenchmarkMain.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "editor/TraceWindows.h"
#include "library/ui/DragAnalyzerForm.h"
#include "platform/Chart.h"
#include "support/TypicalTrace.h"

#include <QCheckBox>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// The program with three open traces and the drag analyzer open on them.
struct TDragBench : TBenchProgram {
    TDragBench() {
        InstallTraceWindows(form);
        form.RegisterView(TViewId::DragTool, DragAnalyzerViewFactory());
        for (int t = 1; t <= 3; ++t) {
            FillTypicalTrace(t);
            form.OpenTraceWindow(t);
        }
        if (!Show(1100, 850)) return;
        form.Dragfunctiontool1Click();
        tool = qobject_cast<TfrmDragTool*>(form.View(TViewId::DragTool));
        if (!tool) return;
        if (!tool->Activated()) tool->FormActivate();
        tool->TimerPlotTimer();
    }
    TfrmDragTool* tool = nullptr;
};

void BM_DragAnalyzerRefreshView3Traces(benchmark::State& state) {
    TDragBench bench;
    if (!bench.tool) {
        state.SkipWithError("the drag analyzer did not open");
        return;
    }
    const TResultData data = CurrentResultData();
    const auto curves = [&] {
        int drawn = 0;
        for (int t = 1; t <= 3; ++t) {
            const TChartSeries* curve = bench.tool->Plot().Series(t).Curve;
            drawn += curve && curve->Count() > 0;
        }
        return drawn;
    };
    for (auto _ : state) {
        bench.tool->RefreshView(data);
        if (curves() != 3) {
            state.SkipWithError("the refresh did not draw the three curves");
            break;
        }
    }
    state.counters["points"] =
        bench.tool->Plot().Series(1).Curve ? bench.tool->Plot().Series(1).Curve->Count() : 0;
}
BENCHMARK(BM_DragAnalyzerRefreshView3Traces)->Unit(benchmark::kMillisecond);

void BM_DragAnalyzerTrackBarMoveToRedrawnChart(benchmark::State& state) {
    TDragBench bench;
    if (!bench.tool) {
        state.SkipWithError("the drag analyzer did not open");
        return;
    }
    QSlider* bar = bench.tool->findChild<QSlider*>("TrackBarMax");
    TChart* chart = bench.tool->findChild<TChart*>("Chart1");
    // The velocity of one unit of the bottom axis: the curves run to the first table
    // velocity at or above the maximum, which ends the axis.
    const double perUnit = bench.tool->findChild<QCheckBox*>("cbMach")->isChecked() ? 1120.27 : 1.0;
    const int tableStep = bench.tool->TraceData(1).TableStep;
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 20;
        bar->setValue(bar->minimum() + 100 * step); // the maximum between 7450 and 5550 f/s
        bench.tool->TimerPlotTimer();
        chart->PlotWidget()->repaint();
        const double end = chart->AxisMax(TChartAxis::Bottom) * perUnit;
        const int max = bench.tool->GetMaxVelocity();
        if (!(end > max - 0.5 && end < max + tableStep + 0.5)) {
            state.SkipWithError("the chart does not end at the new maximum velocity");
            break;
        }
    }
}
BENCHMARK(BM_DragAnalyzerTrackBarMoveToRedrawnChart)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_QT_BENCHMARK_MAIN();
