// The Examine view's two heaviest user actions, each through the view's own routines: a
// rebuild by the central recalculation on the 6000-yard scale at its smallest increment
// (5 yards, 1201 range columns, three traces), and a zero step of the three traces with
// their rows rewritten. Goal: each within 16 ms (one frame). A rebuild of another number
// of columns, or a step that leaves a trace unchanged, fails the benchmark.
#include "BenchProgram.h"
#include "QtBenchmarkMain.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "editor/TraceWindows.h"
#include "support/TypicalTrace.h"
#include "views/ExamineForm.h"
#include "views/FrozenGrid.h"

#include <benchmark/benchmark.h>

namespace {

// The program with three traces open on the 6000-yard scale and the Examine view shown.
struct TExamineBench : TBenchProgram {
    TExamineForm* examine = nullptr;

    explicit TExamineBench(int quantity) {
        InstallTraceWindows(form);
        form.RegisterView(TViewId::Examine, ExamineViewFactory());
        SharedState.RangeScale = 12;
        ViewState.ExamineIncrement = 1;
        ViewState.ExamineQuantity = quantity;
        for (int t = 1; t <= 3; ++t) {
            FillTypicalTrace(t);
            form.OpenTraceWindow(t);
        }
        form.Item("ExamineTraces1")->trigger();
        examine = qobject_cast<TExamineForm*>(form.View(TViewId::Examine));
    }
    ~TExamineBench() {
        if (examine) examine->CloseView();
    }
};

void BM_ExamineRebuild6000YardsIn5YardColumns(benchmark::State& state) {
    TExamineBench bench(rqVelocity);
    if (!bench.examine) {
        state.SkipWithError("the Examine view did not open");
        return;
    }
    const TResultData data = CurrentResultData();
    for (auto _ : state) {
        bench.examine->RefreshView(data);
        if (bench.examine->findChild<TFrozenGrid*>("StringGrid1")->ColCount() - 1 != 1201) {
            state.SkipWithError("the rebuild did not show the 1201 range columns");
            break;
        }
    }
    state.counters["columns"] = bench.examine->findChild<TFrozenGrid*>("StringGrid1")->ColCount() - 1;
}
BENCHMARK(BM_ExamineRebuild6000YardsIn5YardColumns)->Unit(benchmark::kMillisecond);

void BM_ExamineZeroStepOfThreeTraces(benchmark::State& state) {
    TExamineBench bench(rqZeroAdj);
    if (!bench.examine) {
        state.SkipWithError("the Examine view did not open");
        return;
    }
    // Up and down in turn, so that every step re-solves all three traces near 100 yards.
    int up = 1;
    // Traces whose inputs the step changed (the next computation redoes them).
    const auto stepped = [] {
        return (SharedState.TraceNeedsRecalc[1] == 2) + (SharedState.TraceNeedsRecalc[2] == 2) +
               (SharedState.TraceNeedsRecalc[3] == 2);
    };
    for (auto _ : state) {
        SharedState.TraceNeedsRecalc = {};
        bench.examine->StepZeroRange(up == 1);
        up = 1 - up;
        if (stepped() != 3) {
            state.SkipWithError("the zero step did not step all three traces");
            break;
        }
    }
    state.counters["stepped"] = stepped();
}
BENCHMARK(BM_ExamineZeroStepOfThreeTraces)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_QT_BENCHMARK_MAIN()
