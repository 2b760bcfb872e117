// The Report view's refresh by the central recalculation on its longest table: the
// typical trace computed on the 6000-yard scale, shown in 5-yard rows ("ALL", 1201 rows)
// with every column, rebuilt through the view's own refresh entry. Goal: within 16 ms.
#include "BenchProgram.h"
#include "QtBenchmarkMain.h"
#include "core/ResultData.h"
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "editor/TraceWindows.h"
#include "support/TypicalTrace.h"
#include "views/FrozenGrid.h"
#include "views/ReportForm.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ReportRefresh6000YardsEveryColumn(benchmark::State& state) {
    TBenchProgram program;
    TMainForm& form = program.form;
    InstallTraceWindows(form);
    form.RegisterView(TViewId::Report, ReportViewFactory());
    RangeScale = 12;
    ReportIncrement = 1;
    ReportMaxIncrements = 2500;
    ReportHeadingOrder = {7, 4, 2, 8, 3, 6, 1, 5, 9};
    FillTypicalTrace(1);
    form.OpenTraceWindow(1);
    form.ReportTraces1Click();
    auto* report = qobject_cast<TReportForm*>(form.View(TViewId::Report));
    if (!report) {
        state.SkipWithError("the Report view did not open");
        return;
    }
    const TResultData data = CurrentResultData();
    for (auto _ : state) report->RefreshView(data);
    state.counters["rows"] = report->StringGrid1->RowCount() - 2;
    state.counters["columns"] = report->StringGrid1->ColCount() - 1;
    report->CloseView();
}
BENCHMARK(BM_ReportRefresh6000YardsEveryColumn)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_QT_BENCHMARK_MAIN()
