// The Graph Traces view on the longest scale: three typical traces on the 6000-yard scale
// shown on one full page, rebuilt through the view's own BuildSeries (the chart laid out
// again included), and a slider move through to the chart painted anew. Goal: each
// within 16 ms (one frame). A rebuild that leaves a trace without its series, or a move
// whose chart does not start at the slider's position, fails the benchmark.
#include "BenchProgram.h"
#include "QtBenchmarkMain.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "editor/TraceWindows.h"
#include "graphs/GraphPlusForm.h"
#include "platform/Chart.h"
#include "platform/RangeSlider.h"
#include "support/TypicalTrace.h"

#include <QTest>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

// The program with three traces on the 6000-yard scale and the view open on them.
struct TGraphBench : TBenchProgram {
    TGraphBench() {
        InstallTraceWindows(form);
        form.RegisterView(TViewId::GraphPlus, GraphPlusViewFactory());
        SharedState.RangeScale = 12;
        for (int t = 1; t <= 3; ++t) {
            FillTypicalTrace(t);
            form.OpenTraceWindow(t);
        }
        if (!Show(1000, 800)) return;
        form.GraphTraces3Click();
        graph = qobject_cast<TfrmGraphPlus*>(form.View(TViewId::GraphPlus));
        if (!graph) return;
        graph->FormActivate();
        ViewSettings.GraphPlusSettings.SliderPage = 6000;
        graph->SetRangeWindow();
        graph->BuildSeries();
    }
    TfrmGraphPlus* graph = nullptr;
};

void BM_GraphPlusBuildSeries3Traces6000Yards(benchmark::State& state) {
    TGraphBench bench;
    if (!bench.graph) {
        state.SkipWithError("the Graph Traces view did not open");
        return;
    }
    const auto drawn = [&] {
        int n = 0;
        for (int t = 1; t <= 3; ++t) n += bench.graph->Series().Trace(t) && bench.graph->Series().Trace(t)->Count() > 0;
        return n;
    };
    for (auto _ : state) {
        bench.graph->BuildSeries();
        if (drawn() != 3) {
            state.SkipWithError("the rebuild did not draw the three traces");
            break;
        }
    }
    const TChartSeries* first = bench.graph->Series().Trace(1);
    state.counters["points"] = first ? first->Count() : 0;
}
BENCHMARK(BM_GraphPlusBuildSeries3Traces6000Yards)->Unit(benchmark::kMillisecond);

void BM_GraphPlusSliderMoveToRedrawnChart(benchmark::State& state) {
    TGraphBench bench;
    if (!bench.graph) {
        state.SkipWithError("the Graph Traces view did not open");
        return;
    }
    ViewSettings.GraphPlusSettings.SliderPage = 1000;
    bench.graph->SetRangeWindow();
    auto* slider = bench.graph->findChild<TRangeSlider*>("AdvSmoothScrollBar1");
    int position = 0;
    for (auto _ : state) {
        position = (position + 97) % 6000;
        slider->SetPosition(position);
        bench.graph->Series().Chart()->PlotWidget()->repaint();
        // The shown window starts where the slider's position puts it on the scale, and the
        // trace within one of its steps from there.
        const TChartSeries* series = bench.graph->Series().Trace(1);
        const double start =
            static_cast<double>(slider->Position()) * (slider->Max() - slider->PageSize()) / slider->Max();
        const bool drawn = series && series->Count() > 1;
        const double step = drawn ? series->Points()[1].x() - series->Points()[0].x() : 0;
        if (!drawn || std::fabs(series->Points().front().x() - start) > step) {
            state.SkipWithError("the chart does not start at the slider's position");
            break;
        }
    }
}
BENCHMARK(BM_GraphPlusSliderMoveToRedrawnChart)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_QT_BENCHMARK_MAIN()
