#!/usr/bin/env python3
"""Plants faults in the sources one at a time and tells which the tests catch.

A test that never failed has tested nothing. Before calling a behaviour tested, write down
a few faults a developer really makes in the code behind it (off by one, a wrong field or
offset, a missed case, swapped arguments, a flag not passed on) and let this script plant
each alone: it replaces the text in the file, rebuilds the test programs named with the
fault, runs them and restores the file (touched, so that the build sees it change back).

    scripts/plant-faults.py FAULTS [--build build] [--dry-run]

FAULTS holds one entry per fault, entries apart by a blank line; '#' starts a comment line:

    fault: the Find list names a negative offset "Zeroed"
    file: editor/TraceFindMode.cpp
    text: (v >= 0.1f || v <= -0.1f)
    with: (v >= 0.1f)
    tests: editor_tests
    filter: SolveModeTest.*

`text` must occur exactly once in the file; `\\n` in `text` or `with` stands for a line
break. `tests` names one or more test programs (build targets, space apart); `filter`,
optional, a --gtest_filter for them (a test of parameters is named "Prefix/Suite.Test/Name":
"*Suite.*" finds it). A fault is "caught" when a test program fails,
"survived" when every one passes, and "no build" when the planted code does not compile
(a fault the compiler finds needs no test). The script ends with code 1 when a fault
survived. It is a developer's tool: CI does not run it.
"""
import argparse
import os
import re
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FIELDS = ("fault", "file", "text", "with", "tests", "filter")
# A failed test in GoogleTest's summary: "Suite.Test (12 ms)", or for a test of a parameter,
# "Prefix/Suite.Test/Name, where GetParam() = ... (12 ms)".
FAILED_TEST = re.compile(rb"^\[  FAILED  \] ([^\s,]+\.[^\s,]+)(?:,| \()", re.MULTILINE)


def read_faults(path):
    faults, entry = [], {}
    lines = Path(path).read_text(encoding="utf-8").splitlines() + [""]
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            continue
        if not line.strip():
            if entry:
                missing = [f for f in FIELDS[:5] if f not in entry]
                if missing:
                    sys.exit(f"{path}:{number}: the entry lacks {', '.join(missing)}")
                faults.append(entry)
                entry = {}
            continue
        key, sep, value = line.partition(":")
        key = key.strip()
        if not sep or key not in FIELDS:
            sys.exit(f"{path}:{number}: expected one of {', '.join(FIELDS)} and a colon")
        value = value.strip()
        entry[key] = value.replace("\\n", "\n") if key in ("text", "with") else value
    return faults


def touch(path):
    # Newer than the objects built from the planted text, so that the build compiles the
    # file again.
    time.sleep(0.01)
    os.utime(path, None)


def build(build_dir, targets, log):
    done = subprocess.run(["cmake", "--build", str(build_dir), "--target", *targets],
                          stdout=log, stderr=subprocess.STDOUT)
    return done.returncode == 0


def run_tests(build_dir, targets, gtest_filter, log):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    failed = []
    for target in targets:
        found = list(build_dir.glob(f"**/{target}"))
        programs = [p for p in found if p.is_file() and os.access(p, os.X_OK)]
        if not programs:
            sys.exit(f"no test program {target} under {build_dir}")
        command = [str(programs[0]), "--gtest_brief=1"]
        if gtest_filter:
            command.append(f"--gtest_filter={gtest_filter}")
        log.write(f"$ {' '.join(command)}\n".encode())
        log.flush()
        try:
            done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, timeout=1800)
            log.write(done.stdout)
            if done.returncode != 0:
                # The tests that failed, as GoogleTest names them in its summary.
                names = sorted({m.group(1).decode() for m in FAILED_TEST.finditer(done.stdout)})
                failed.append(f"{target} ({', '.join(names) or 'exit code ' + str(done.returncode)})")
        except subprocess.TimeoutExpired:
            failed.append(target + " (timed out)")
    return failed


def plant(fault, build_dir, log):
    path = ROOT / fault["file"]
    original = path.read_bytes()
    text = original.decode("utf-8")
    count = text.count(fault["text"])
    if count != 1:
        return "not planted", f"the text occurs {count} times in {fault['file']}"
    targets = fault["tests"].split()
    try:
        path.write_bytes(text.replace(fault["text"], fault["with"]).encode("utf-8"))
        touch(path)
        if not build(build_dir, targets, log):
            return "no build", "the planted code does not compile"
        failed = run_tests(build_dir, targets, fault.get("filter"), log)
        return ("caught", "failing: " + ", ".join(failed)) if failed else ("survived", "every test passed")
    finally:
        path.write_bytes(original)
        touch(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("faults", help="the file of faults")
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--log", default=None, help="build and test output (default: <build>/plant-faults.log)")
    parser.add_argument("--dry-run", action="store_true", help="only check that each text occurs once")
    args = parser.parse_args()
    build_dir = (ROOT / args.build).resolve()
    faults = read_faults(args.faults)
    if args.dry_run:
        counts = [(ROOT / f["file"]).read_text(encoding="utf-8").count(f["text"]) for f in faults]
        for fault, count in zip(faults, counts):
            print(f"{'ready' if count == 1 else 'not planted':12} {fault['fault']}  (the text occurs {count} times)")
        return 0 if all(c == 1 for c in counts) else 1
    log_path = Path(args.log) if args.log else build_dir / "plant-faults.log"
    results = []
    with open(log_path, "wb") as log:
        for fault in faults:
            log.write(f"\n==== {fault['fault']}\n".encode())
            log.flush()
            verdict, why = plant(fault, build_dir, log)
            results.append(verdict)
            print(f"{verdict:12} {fault['fault']}  ({why})", flush=True)
        # The build tree back on the restored sources.
        build(build_dir, sorted({t for f in faults for t in f["tests"].split()}), log)
    caught = results.count("caught")
    print(f"\n{caught} of {len(results)} caught; output in {log_path}")
    return 1 if "survived" in results else 0


if __name__ == "__main__":
    sys.exit(main())
