// The laser boresight view on the longest scale: a move of the printed-target bar through
// to the redrawn chart (the view's DrawSolution, the chart laid out again and painted).
// Goal: within 16 ms (one frame). A move that leaves the printed target's marker where it
// was fails the benchmark.
#include "BenchProgram.h"
#include "QtBenchmarkMain.h"
#include "SlowestIteration.h"
#include "core/SharedState.h"
#include "editor/TraceWindows.h"
#include "graphs/BoresightForm.h"
#include "platform/Chart.h"
#include "support/TypicalTrace.h"

#include <QSlider>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// The program with one trace on the 6000-yard scale, zeroed at 3000 yards so that the
// graph runs over the whole scale, and the view open on it.
struct TBoresightBench : TBenchProgram {
    TBoresightBench() {
        InstallTraceWindows(form);
        form.RegisterView(TViewId::Boresight, BoresightViewFactory());
        SharedState.RangeScale = 12;
        FillTypicalTrace(1);
        SharedState.TraceInputs[1][tf::ZeroRange] = "3000";
        form.OpenTraceWindow(1);
        if (!Show(1000, 800)) return;
        form.Laserboresighttarget1Click();
        view = qobject_cast<TfrmBoresight*>(form.View(TViewId::Boresight));
        if (!view) return;
        if (!view->Restored()) view->FormActivate();
        auto* range = view->findChild<QSlider*>("TrackBarRange");
        range->setValue(range->maximum());
    }
    TfrmBoresight* view = nullptr;
};

void BM_BoresightTargetBarToRedrawnChart(benchmark::State& state) {
    TBoresightBench bench;
    if (!bench.view) {
        state.SkipWithError("the boresight view did not open");
        return;
    }
    QSlider* bar = bench.view->findChild<QSlider*>("TrackBarTargetRng");
    TChart* chart = bench.view->findChild<TChart*>("Chart1");
    int position = bar->minimum();
    TSlowestIteration slowest;
    slowest.Lap();
    for (auto _ : state) {
        position = bar->minimum() + (position + 9973) % (bar->maximum() - bar->minimum());
        bar->setValue(position);
        chart->PlotWidget()->repaint();
        slowest.Lap();
        const TChartSeries* marker = bench.view->SolutionSeries(2);
        if (!marker || marker->Count() == 0 ||
            marker->Points().front().x() != static_cast<double>(position) / BoresightTargetScale) {
            state.SkipWithError("the marker was not drawn at the bar's target range");
            break;
        }
    }
    slowest.Report(state);
    state.counters["graph_range"] = bench.view->GraphRange(1);
    state.counters["path_points"] = bench.view->SolutionSeries(1)->Count();
}
BENCHMARK(BM_BoresightTargetBarToRedrawnChart)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_QT_BENCHMARK_MAIN()
