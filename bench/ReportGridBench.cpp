// The Report view's refresh by the central recalculation on its longest table: the
// typical trace computed on the 6000-yard scale, shown in 5-yard rows ("ALL", 1201 rows)
// with every column, rebuilt through the view's own refresh entry. Goal: within 16 ms.
#include "core/SharedState.h"
#include "core/ViewState.h"
#include "editor/TraceWindows.h"
#include "platform/Messages.h"
#include "shell/Application.h"
#include "shell/MainForm.h"
#include "support/TempFolder.h"
#include "support/TypicalTrace.h"
#include "views/FrozenGrid.h"
#include "views/ReportForm.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

void BM_ReportRefresh6000YardsEveryColumn(benchmark::State& state) {
    namespace fs = std::filesystem;
    TempFolder folder;
    for (const auto& entry : fs::directory_iterator(QM_PROGRAM_DIR))
        if (entry.path().extension() == ".dct" || entry.path().extension() == ".Qkw")
            fs::copy_file(entry.path(), fs::path(folder.folder()) / entry.path().filename());
    auto& messages = TMessageService::Instance();
    messages.SetScripted(true);
    SetHost(&messages);
    TMainForm form(folder.folder());
    InstallTraceWindows(form);
    RegisterReportView(form);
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
    for (auto _ : state) report->RefreshView();
    state.counters["rows"] = report->StringGrid1->RowCount() - 2;
    state.counters["columns"] = report->StringGrid1->ColCount() - 1;
    report->CloseView();
}
BENCHMARK(BM_ReportRefresh6000YardsEveryColumn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static char arg0[] = "report_bench";
    static char* qtArgv[] = {arg0, nullptr};
    static int qtArgc = 1;
    TQuillmarkApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
