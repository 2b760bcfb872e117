// The Ammo/Bullet Data view: a click on a result-grid row through to the redrawn record on
// the screen, alternating between two loads of different calibres (case, bullet and text
// block drawn anew) and between two bullets (drawing, coin, coefficient table and text),
// and a search of every record of the mode through to the filled grid and the first
// record shown, on the shipped library and on one of ten times its bullets. Goal: each
// within 16 ms (one frame); the search of every bullet within 4 ms at ten times the
// shipped library. Each ends as the program's event loop ends it: the posted events run
// (the grid's delayed layout among them) and what the step invalidated is repainted,
// the grid's rows and the picture's changed part. A click that shows no record of its
// row, a search that lists other than every record of the file, or a step after which
// the grid was not painted, fails the benchmark.
#include "BenchProgram.h"
#include "QtBenchmarkMain.h"
#include "core/ViewState.h"
#include "library/LibraryFiles.h"
#include "library/ui/AbDataForm.h"
#include "library/ui/AbDataState.h"
#include "library/ui/DisclaimForm.h"
#include "library/ui/SearchGrid.h"
#include "support/LibraryViewControls.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

// Counts the paints of the widget it watches.
struct TPaintCounter : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

// The program with the library view open after a search of every record of the mode,
// with the library files of `library` (the shipped ones by default).
struct TAbDataBench : TBenchProgram {
    explicit TAbDataBench(int mode, const std::string& library = QM_PROGRAM_DIR) : mode(mode) {
        // The calibre file's lower-case extension is not among the data files copied.
        for (const char* name : LibraryFileNames)
            std::filesystem::copy_file(library + "/" + name, folder.file(name),
                                       std::filesystem::copy_options::overwrite_existing);
        form.RegisterView(TViewId::AmmoData, AmmoDataViewFactory(), AmmoDataPrecheck);
        if (!Show(900, 700)) return;
        ViewState.DisclaimerPending = false;
        form.AmmoBulletData1Click();
        view = qobject_cast<TAB_DataForm*>(form.View(TViewId::AmmoData));
        if (!view) return;
        (mode == 1 ? ViewButton(view, "AmmoDataBtn") : ViewButton(view, "BulletDataBtn"))->click();
        ViewButton(view, "SearchDisplayBtn")->click();
        if (mode == 2 && !MagMultBox(view)->isChecked()) MagMultBox(view)->click();
        ResultGrid(view)->viewport()->installEventFilter(&gridPaints);
        Settle();
    }
    // What the event loop does after a step of the user's: the posted events and timers
    // of no delay, then the repaint of what was invalidated. True when the grid's rows
    // were painted.
    bool Settle() {
        const int before = gridPaints.Paints;
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return gridPaints.Paints > before;
    }
    const QAbstractItemModel& Rows() const { return *ResultGrid(view)->model(); }
    int RecordOfRow(int row) const { return Rows().index(row, 3).data().toInt(); }
    int Selected() const { return mode == 1 ? AbDataState.SelectedAmmoRecord : AbDataState.SelectedBulletRecord; }
    // The records of the mode's file.
    int FileRecords() const {
        if (mode == 1) {
            OpenAmmoFile();
            CloseAmmoFile();
            return LibraryFiles.AmmoCount;
        }
        OpenBulletFile();
        CloseBulletFile();
        return LibraryFiles.BulletCount;
    }
    int mode;
    TAB_DataForm* view = nullptr;
    TPaintCounter gridPaints;
};

// Rows `first` and `second` (a negative row counts from the end) in turn: each selection
// must show the record of its row.
void GridClicks(benchmark::State& state, int mode, int first, int second) {
    TAbDataBench bench(mode);
    if (!bench.view) {
        state.SkipWithError("the library view did not open");
        return;
    }
    const int rows = bench.Rows().rowCount();
    const int rowOf[2] = {first < 0 ? rows + first : first, second < 0 ? rows + second : second};
    if (rowOf[0] < 0 || rowOf[1] < 0 || rowOf[0] >= rows || rowOf[1] >= rows ||
        bench.RecordOfRow(rowOf[0]) == bench.RecordOfRow(rowOf[1])) {
        state.SkipWithError("the grid has no two rows of different records to click");
        return;
    }
    const int records[2] = {bench.RecordOfRow(rowOf[0]), bench.RecordOfRow(rowOf[1])};
    QTableView* grid = ResultGrid(bench.view);
    int k = 0;
    for (auto _ : state) {
        k = 1 - k;
        grid->selectRow(rowOf[k]);
        const bool painted = bench.Settle();
        if (bench.Selected() != records[k]) {
            state.SkipWithError("a click did not show the record of its row");
            break;
        }
        if (!painted) {
            state.SkipWithError("a click did not repaint the grid's rows");
            break;
        }
    }
    state.counters["rows"] = rows;
}

// The first load (a rimfire case) and the last, of another calibre.
void BM_AbDataGridClickToRedrawnLoad(benchmark::State& state) { GridClicks(state, 1, 0, -1); }
BENCHMARK(BM_AbDataGridClickToRedrawnLoad)->Unit(benchmark::kMillisecond);

// A small-calibre bullet and a 6.5 mm bullet with velocity bands, the table shown.
void BM_AbDataGridClickToRedrawnBullet(benchmark::State& state) { GridClicks(state, 2, 10, 52); }
BENCHMARK(BM_AbDataGridClickToRedrawnBullet)->Unit(benchmark::kMillisecond);

// "Search/&Display" with every field "*": the scan of the whole file, the grid filled and
// the first record drawn. Each search must list every record of the file and show the
// first.
void SearchAll(benchmark::State& state, int mode, const std::string& library) {
    TAbDataBench bench(mode, library);
    if (!bench.view) {
        state.SkipWithError("the library view did not open");
        return;
    }
    const int records = bench.FileRecords();
    for (auto _ : state) {
        bench.view->SearchDisplayBtnClick();
        const bool painted = bench.Settle();
        if (bench.Rows().rowCount() != records || bench.Selected() != bench.RecordOfRow(0)) {
            state.SkipWithError("the search did not list every record and show the first");
            break;
        }
        if (!painted) {
            state.SkipWithError("the search did not paint the grid");
            break;
        }
    }
    state.counters["rows"] = bench.Rows().rowCount();
}
void BM_AbDataSearchAllLoads(benchmark::State& state) { SearchAll(state, 1, QM_PROGRAM_DIR); }
BENCHMARK(BM_AbDataSearchAllLoads)->Unit(benchmark::kMillisecond);
void BM_AbDataSearchAllBullets(benchmark::State& state) { SearchAll(state, 2, QM_PROGRAM_DIR); }
BENCHMARK(BM_AbDataSearchAllBullets)->Unit(benchmark::kMillisecond);
// The library generator's copy with every bullet ten times over (bench/CMakeLists.txt).
void BM_AbDataSearchAllBulletsTenfold(benchmark::State& state) { SearchAll(state, 2, QM_TENFOLD_LIBRARY_DIR); }
BENCHMARK(BM_AbDataSearchAllBulletsTenfold)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_QT_BENCHMARK_MAIN();
