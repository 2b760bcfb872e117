#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (cmake --preset fuzz) for a bounded time or a
# number of executions, a few at a time. A target fails on a crash, a leak, an input that
# takes more than a second, or any sanitizer report; the reproducer's bytes are printed
# in hex and kept under BUILD/fuzz/artifacts/. The inputs kept in tests/fuzz/regressions
# (those that found faults) are run first, then used as seeds with the written ones.
#
#   tests/fuzz/run-fuzz.sh [--seconds N] [--runs N] [--jobs N] [--workers N] [--timeout S]
#                          [--targets "A B"] [BUILD-DIR]
#
# CI: --seconds 30 --jobs 2. The long run: --runs 1000000 --jobs 4 (see README.md); given
# both, a target stops at whichever comes first (30 s when neither is given). The hang
# limit is 1 s per input; on a machine shared with much other work --timeout raises it.
# --workers N runs each target as N processes on one corpus, the runs shared out among
# them, so that a slow target reaches its count on several cores.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
seconds=""
runs=""
jobs=2
workers=1
timeout=1
only=""
build="$here/../../build-fuzz"
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --workers) workers="$2"; shift 2 ;;
    --timeout) timeout="$2"; shift 2 ;;
    --targets) only="$2"; shift 2 ;;
    *) build="$1"; shift ;;
  esac
done
[ -n "$seconds$runs" ] || seconds=30
limit=()
[ -z "$seconds" ] || limit+=(-max_total_time="$seconds")
[ -z "$runs" ] || limit+=(-runs="$(( (runs + workers - 1) / workers ))")
build=$(cd "$build" && pwd)
export FUZZ_BUILD="$build" FUZZ_HERE="$here" FUZZ_LIMIT="${limit[*]}" FUZZ_TIMEOUT="$timeout"
export FUZZ_WORKERS="$workers"
# Leaks of the outside libraries that the targets cannot mend (see lsan.supp).
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

run_one() {
  local target=$1 bin="$FUZZ_BUILD/fuzz/$1"
  local corpus="$FUZZ_BUILD/fuzz/corpus/$target" artifacts="$FUZZ_BUILD/fuzz/artifacts/$target"
  local seeds="$FUZZ_BUILD/fuzz/seeds/$target" regressions="$FUZZ_HERE/regressions/$target"
  local log="$FUZZ_BUILD/fuzz/logs/$target.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  local dirs=("$corpus" "$seeds")
  if [ -d "$regressions" ]; then
    dirs+=("$regressions")
    # Each kept reproducer once: none may fail again.
    mapfile -t kept < <(find "$regressions" -type f | sort)
    if [ ${#kept[@]} -gt 0 ] && ! "$bin" -timeout="$FUZZ_TIMEOUT" "${kept[@]}" >"$log.regressions" 2>&1; then
      echo "$target: a kept reproducer fails again"; tail -n 30 "$log.regressions"; return 1
    fi
  fi
  local start=$SECONDS status=0 w pids=()
  for ((w = 1; w <= FUZZ_WORKERS; ++w)); do
    # shellcheck disable=SC2086
    "$bin" $FUZZ_LIMIT -timeout="$FUZZ_TIMEOUT" -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "${dirs[@]}" >"$log.$w" 2>&1 &
    pids+=($!)
  done
  for w in "${pids[@]}"; do wait "$w" || status=$?; done
  cat "$log".[0-9]* >"$log"
  local runs
  runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' |
    awk '{ n += $1 } END { print NR ? n : "?" }')
  if [ "$status" -ne 0 ]; then
    echo "$target: FAILED after $runs executions in $((SECONDS - start)) s"
    grep -E 'ERROR|SUMMARY|runtime error|Timeout|leak' "$log" | head -n 20 || true
    for f in "$artifacts"/*; do
      [ -f "$f" ] || continue
      echo "reproducer $f:"; od -An -tx1 -v "$f" | head -n 64
    done
    return 1
  fi
  echo "$target: $runs executions in $((SECONDS - start)) s, no fault"
}
export -f run_one

targets=()
for bin in "$build"/fuzz/Fuzz*; do
  name=$(basename "$bin")
  [ -x "$bin" ] && { [ -z "$only" ] || [[ " $only " == *" $name "* ]]; } && targets+=("$name")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets under $build/fuzz" >&2; exit 1; }
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
