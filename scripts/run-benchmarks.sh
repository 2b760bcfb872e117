#!/usr/bin/env bash
# Runs every benchmark program of a build (default: build/bench) one after the other, the
# given arguments passed to each, and ends with a failure when any of them failed: a
# program that crashes after printing its figures is reported with its exit code, not
# taken for a good run.
#   scripts/run-benchmarks.sh [BENCH_DIR] [BENCHMARK ARGUMENTS...]
set -uo pipefail
dir=${1:-build/bench}
shift || true
failed=()
ran=0
for program in "$dir"/bench_*; do
    [[ -f $program && -x $program ]] || continue
    echo "== $(basename "$program")"
    ((++ran))
    "$program" "$@"
    code=$?
    if ((code != 0)); then
        echo "$(basename "$program") exited with code $code" >&2
        failed+=("$(basename "$program") ($code)")
    fi
done
if ((ran == 0)); then
    echo "no benchmark programs in $dir" >&2
    exit 1
fi
if ((${#failed[@]} > 0)); then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
