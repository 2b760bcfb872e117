// The Explore window on the Target page: a target-range bar move and a windage step each
// carried through to the redrawn target, through the real routines: the delayed
// recalculation's timer routine, the shell's single-trace recalculation and DrawDisplay
// at 715 x 475. The rest delay itself is left out (the run is asked for at the next tick).
// Goal: each within 16 ms (one frame). A change that does not draw the target anew fails
// the benchmark.
#include "BenchProgram.h"
#include "QtBenchmarkMain.h"
#include "core/Host.h"
#include "core/SharedState.h"
#include "core/ViewSettings.h"
#include "editor/TraceWindows.h"
#include "graphs/TravisorForm.h"
#include "platform/UpDown.h"
#include "support/TypicalTrace.h"

#include <QLabel>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// The program with two typical traces and the Explore window open on its Target page.
struct TExploreBench : TBenchProgram {
    TExploreBench() {
        InstallTraceWindows(form);
        form.RegisterView(TViewId::Explore, TravisorViewFactory());
        for (int t = 1; t <= 2; ++t) {
            FillTypicalTrace(t);
            form.OpenTraceWindow(t);
        }
        if (!Show(1200, 1000)) return;
        form.Item("ExploreTraces1")->trigger();
        explore = qobject_cast<TTravisorForm*>(form.View(TViewId::Explore));
        if (!explore) return;
        explore->findChild<QLabel*>("ImageTarget")->setFixedSize(715, 475);
        explore->findChild<QTabBar*>("TabSetDisplay")->setCurrentIndex(ttTarget);
        Settle();
    }
    // The rest is over: the pending recalculation and redraw run now.
    void Settle() {
        explore->CalcAtNextTick();
        explore->TimerCalcDelayTimer();
    }
    // The target was painted since its key was `before` (every paint on an image changes
    // its key), at its full size.
    bool Redrawn(qint64 before) const {
        return explore->Target().Bitmap().cacheKey() != before && explore->Target().Bitmap().size() == QSize(715, 475);
    }
    TTravisorForm* explore = nullptr;
};

void BM_ExploreTargetRangeMoveToRedrawnTarget(benchmark::State& state) {
    TExploreBench bench;
    if (!bench.explore) {
        state.SkipWithError("the Explore view did not open");
        return;
    }
    QSlider* bar = bench.explore->findChild<QSlider*>("TrackBarTargetRange");
    int k = 0;
    for (auto _ : state) {
        const qint64 before = bench.explore->Target().Bitmap().cacheKey();
        bar->setValue(100 + (k++ % 50));
        bench.Settle();
        if (!bench.Redrawn(before)) {
            state.SkipWithError("the move did not draw the 715 x 475 target anew");
            break;
        }
    }
    state.counters["width"] = bench.explore->Target().Bitmap().width();
    state.counters["height"] = bench.explore->Target().Bitmap().height();
}
BENCHMARK(BM_ExploreTargetRangeMoveToRedrawnTarget)->Unit(benchmark::kMillisecond);

void BM_ExploreWindageStepToRedrawnTarget(benchmark::State& state) {
    TExploreBench bench;
    if (!bench.explore) {
        state.SkipWithError("the Explore view did not open");
        return;
    }
    int k = 0;
    for (auto _ : state) {
        const qint64 before = bench.explore->Target().Bitmap().cacheKey();
        bench.explore->findChild<TUpDown*>("UpDownWindAdj")->Step(k++ % 2 == 0 ? 1 : -1);
        bench.Settle();
        if (!bench.Redrawn(before)) {
            state.SkipWithError("the step did not draw the 715 x 475 target anew");
            break;
        }
    }
}
BENCHMARK(BM_ExploreWindageStepToRedrawnTarget)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_QT_BENCHMARK_MAIN()
