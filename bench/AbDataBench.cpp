// The Ammo/Bullet Data view on the shipped library: a click on a result-grid row through
// to the redrawn record on the screen, alternating between two loads of different
// calibres (case, bullet and text block drawn anew) and between two bullets (drawing,
// coin, coefficient table and text), and a search of every record of the mode through to
// the filled grid and the first record shown. Goal: each within 16 ms (one frame).
#include "BenchProgram.h"
#include "QtBenchmarkMain.h"
#include "core/ViewState.h"
#include "library/LibraryFiles.h"
#include "library/ui/AbDataForm.h"
#include "library/ui/DisclaimForm.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// The program with the library view open after a search of every record of the mode.
struct TAbDataBench : TBenchProgram {
    explicit TAbDataBench(int mode) {
        // The calibre file's lower-case extension is not among the data files copied.
        std::filesystem::copy_file(std::string(QM_PROGRAM_DIR) + "/" + ABCnFileName, folder.file(ABCnFileName),
                                   std::filesystem::copy_options::overwrite_existing);
        form.RegisterView(TViewId::AmmoData, AmmoDataViewFactory(), AmmoDataPrecheck);
        if (!Show(900, 700)) return;
        ViewState.DisclaimerPending = false;
        form.AmmoBulletData1Click();
        view = qobject_cast<TAB_DataForm*>(form.View(TViewId::AmmoData));
        if (!view) return;
        (mode == 1 ? view->AmmoDataBtn : view->BulletDataBtn)->click();
        view->SearchDisplayBtn->click();
        if (mode == 2 && !view->MagMultBox->isChecked()) view->MagMultBox->click();
        if (view->SearchGrid->rowCount() < 2) view = nullptr;
    }
    TAB_DataForm* view = nullptr;
};

void GridClicks(benchmark::State& state, int mode, int first, int second) {
    TAbDataBench bench(mode);
    if (!bench.view) {
        state.SkipWithError("the library view did not open with results");
        return;
    }
    QTableWidget* grid = bench.view->SearchGrid;
    bool other = false;
    for (auto _ : state) {
        other = !other;
        grid->selectRow(other ? second : first);
        bench.view->Image1->repaint();
    }
    state.counters["rows"] = grid->rowCount();
}

// The first load (a rimfire case) and a .308 Winchester load further down.
void BM_AbDataGridClickToRedrawnLoad(benchmark::State& state) { GridClicks(state, 1, 0, 100); }
BENCHMARK(BM_AbDataGridClickToRedrawnLoad)->Unit(benchmark::kMillisecond);

// A small-calibre bullet and a 6.5 mm bullet with velocity bands, the table shown.
void BM_AbDataGridClickToRedrawnBullet(benchmark::State& state) { GridClicks(state, 2, 10, 52); }
BENCHMARK(BM_AbDataGridClickToRedrawnBullet)->Unit(benchmark::kMillisecond);

// "Search/&Display" with every field "*": the scan of the whole file, the grid filled and
// the first record drawn.
void SearchAll(benchmark::State& state, int mode) {
    TAbDataBench bench(mode);
    if (!bench.view) {
        state.SkipWithError("the library view did not open with results");
        return;
    }
    for (auto _ : state) {
        bench.view->SearchDisplayBtnClick();
        bench.view->Image1->repaint();
    }
    state.counters["rows"] = bench.view->SearchGrid->rowCount();
}
void BM_AbDataSearchAllLoads(benchmark::State& state) { SearchAll(state, 1); }
BENCHMARK(BM_AbDataSearchAllLoads)->Unit(benchmark::kMillisecond);
void BM_AbDataSearchAllBullets(benchmark::State& state) { SearchAll(state, 2); }
BENCHMARK(BM_AbDataSearchAllBullets)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_QT_BENCHMARK_MAIN();
