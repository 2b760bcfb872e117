// The drag analyzer with three traces: RefreshView with their tables held (bands, air,
// wind and curves rebuilt, the chart laid out again), and a track-bar move through the
// timer's plot to the chart painted anew. Goal: each within 16 ms (one frame).
#include "BenchProgram.h"
#include "QtBenchmarkMain.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "editor/TraceWindows.h"
#include "library/ui/DragAnalyzerForm.h"
#include "platform/Chart.h"
#include "support/TypicalTrace.h"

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
        if (!tool->Activated) tool->FormActivate();
        tool->TimerPlot->stop();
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
    for (auto _ : state)
        bench.tool->RefreshView(data);
    state.counters["points"] = bench.tool->Series[1].Curve->Count();
}
BENCHMARK(BM_DragAnalyzerRefreshView3Traces)->Unit(benchmark::kMillisecond);

void BM_DragAnalyzerTrackBarMoveToRedrawnChart(benchmark::State& state) {
    TDragBench bench;
    if (!bench.tool) {
        state.SkipWithError("the drag analyzer did not open");
        return;
    }
    QSlider* bar = bench.tool->TrackBarMax;
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 20;
        bar->setValue(bar->minimum() + 100 * step); // the maximum between 7450 and 5550 f/s
        bench.tool->TimerPlot->stop();
        bench.tool->TimerPlotTimer();
        bench.tool->Chart1->PlotWidget()->repaint();
    }
}
BENCHMARK(BM_DragAnalyzerTrackBarMoveToRedrawnChart)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_QT_BENCHMARK_MAIN();
