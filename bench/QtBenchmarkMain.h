#pragma once
// The entry of a benchmark program that needs the application object: widgets on the
// offscreen platform, then the benchmarks.
#include "BenchMain.h"
#include "shell/Application.h"

#define QUILLMARK_QT_BENCHMARK_MAIN()                          \
    int main(int argc, char** argv) {                          \
        qputenv("QT_QPA_PLATFORM", "offscreen");               \
        static char arg0[] = "quillmark_bench";                \
        static char* qtArgv[] = {arg0, nullptr};               \
        static int qtArgc = 1;                                 \
        TQuillmarkApplication app(qtArgc, qtArgv);             \
        return RunBenchmarks(argc, argv);                      \
    }
