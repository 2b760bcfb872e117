// The workbook reader on a hostile workbook of 100 KB: 3,000 sheet-list entries name one
// worksheet whose 3,800 cells all show one string of 2,000 characters. Read entry by entry
// it would keep 23 GB; the reader refuses it as damaged. Besides the time, the benchmark
// reports the most heap the reader held at once (every operator new of the program is
// counted) and how far the process's peak resident size grew.
#include "BenchMain.h"
#include "CountingHeap.h"
#include "platform/xls/XlsReader.h"
#include "tests/support/RepeatedSheetsWorkbook.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

long MaxResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void RepeatedSheetsRefused(benchmark::State& state) {
    const std::vector<std::uint8_t> file =
        repeated_sheets::CompoundFile(repeated_sheets::Stream(3000, 3800, 2000));
    const long residentBefore = MaxResidentKb();
    HeapPeak = HeapLive.load();
    const std::size_t heapBefore = HeapLive;
    for (auto _ : state) {
        TXlsReader reader;
        const TXlsOpenResult result = reader.Open(file);
        benchmark::DoNotOptimize(result);
        if (result != TXlsOpenResult::Damaged) state.SkipWithError("the workbook was not refused");
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
    state.counters["peak_heap_bytes"] = static_cast<double>(HeapPeak - heapBefore);
    state.counters["peak_rss_growth_kb"] = static_cast<double>(MaxResidentKb() - residentBefore);
}
BENCHMARK(RepeatedSheetsRefused)->Unit(benchmark::kMillisecond);

} // namespace

QUILLMARK_BENCHMARK_MAIN()
