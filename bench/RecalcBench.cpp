// Editing a field of a trace window and recalculating the three open traces through the
// real central recalculation, on the 1000-yard scale, with every view open as a view
// that only counts its redraws. Goal: within 16 ms (one frame). A recalculation that does
// not give trace 1 the typed muzzle velocity, or redraws no view, fails the benchmark.
#include "BenchProgram.h"
#include "QtBenchmarkMain.h"
#include "core/SharedState.h"
#include "editor/TraceForm.h"
#include "editor/TraceWindows.h"
#include "support/TypicalTrace.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

class TCountingView : public TViewForm {
public:
    TCountingView(TViewId id, TViewHost& host) : TViewForm(id, host) {}
    void RefreshView(const TResultData&) override { ++refreshes; }
    void TracesChanged() override {}
    static inline long refreshes = 0;
};

// The program with three traces open and every view open as a counting view, recalculated once.
struct TRecalcProgram : TBenchProgram {
    TRecalcProgram() {
        InstallTraceWindows(form);
        for (int i = 0; i < ViewCount; ++i) {
            const auto id = static_cast<TViewId>(i);
            form.RegisterView(id, [id](TViewHost& host) { return new TCountingView(id, host); });
        }
        SharedState.RangeScale = 5; // 1000 yards
        for (int t = 1; t <= 3; ++t) {
            FillTypicalTrace(t);
            form.OpenTraceWindow(t);
        }
        for (int i = 1; i < ViewCount; ++i) form.ViewCommand(static_cast<TViewId>(i));
        form.show();
        QApplication::setActiveWindow(&form);
        form.Recalc().Recalculate1Click();
        TMessageService::Instance().shownTexts.clear();
    }
    TTraceForm& Window(int t) { return *qobject_cast<TTraceForm*>(TraceForms[t].data()); }
};

// A new muzzle velocity typed into trace 1, then the popup command, which commits it and
// recalculates. The program lives no longer than the benchmark's run: its windows must go
// before the application object does.
void EditAndRecalc(benchmark::State& state, void (TMainRecalc::*command)()) {
    TRecalcProgram p;
    TCountingView::refreshes = 0;
    QLineEdit* velocity = p.Window(1).Edit(4);
    int k = 0;
    for (auto _ : state) {
        const int typed = 2600 + (k++ % 100);
        const long refreshes = TCountingView::refreshes;
        velocity->setFocus(Qt::MouseFocusReason);
        velocity->setText(QString::number(typed));
        (p.form.Recalc().*command)();
        if (std::lround(SharedState.ResultVelocity[1][0]) != typed || TCountingView::refreshes == refreshes) {
            state.SkipWithError("the recalculation did not show the typed muzzle velocity");
            break;
        }
    }
}

// "&Full re-calculate": all three traces are computed in full.
void BM_EditAndFullRecalc(benchmark::State& state) {
    EditAndRecalc(state, &TMainRecalc::Recalculate1Click);
    state.counters["refreshes"] = static_cast<double>(TCountingView::refreshes);
}
BENCHMARK(BM_EditAndFullRecalc)->Unit(benchmark::kMillisecond);

// "&Calc as needed": only the edited trace is computed again.
void BM_EditAndCalcAsNeeded(benchmark::State& state) {
    EditAndRecalc(state, &TMainRecalc::Updatedisplays1Click);
}
BENCHMARK(BM_EditAndCalcAsNeeded)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_QT_BENCHMARK_MAIN()
