#pragma once
// The end of every benchmark program: the benchmarks run with the display the command
// line asks for, and the program ends with code 1 when any of them failed, so that a
// benchmark that did not do what its name says (state.SkipWithError) fails the run of
// scripts/run-benchmarks.sh instead of printing figures of something else.
#include <benchmark/benchmark.h>

#include <vector>

// Passes every report on to the display and remembers whether a run failed.
class TFailureNotingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) failed_ = true;
        display_->ReportRuns(runs);
    }
    void Finalize() override { display_->Finalize(); }
    bool Failed() const { return failed_; }

private:
    // The library keeps its display reporter for the life of the program.
    benchmark::BenchmarkReporter* display_ = benchmark::CreateDefaultDisplayReporter();
    bool failed_ = false;
};

// Runs the benchmarks the command line names; 1 when any of them failed, else 0.
inline int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TFailureNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}

#define QUILLMARK_BENCHMARK_MAIN()                 \
    int main(int argc, char** argv) {              \
        return RunBenchmarks(argc, argv);          \
    }
