#!/usr/bin/env bash
# Builds Quorlin and every test twice, with warnings as errors, and runs them
# all (the presets of CMakePresets.json):
#   build/ci/        the program and all tests (widget tests run offscreen),
#                    and the benchmark run once with few rounds
#   build/sanitize/  the program and all tests again under AddressSanitizer
#                    and UndefinedBehaviorSanitizer (clang), the widget tests
#                    offscreen too, and the fuzz targets for a bounded time each
# The main ctest run comes last; its closing line sums up that build. For a
# quick loop over the widget-free tests: ctest --test-dir build/ci -L core
# QUORLIN_JOBS limits the parallel jobs (default: one per processor).
set -uo pipefail
cd "$(dirname "$0")"
tools/ensure-packages --tests || exit 1
jobs=${QUORLIN_JOBS:-$(nproc)}
status=0

cmake --preset sanitize >/dev/null || exit 1
cmake --build build/sanitize -j"$jobs" >build/sanitize/build.log 2>&1 || { tail -n 60 build/sanitize/build.log; exit 1; }
echo "== sanitizer build: all tests, the windows' offscreen, and fuzzers"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs" || status=1

cmake --preset ci >/dev/null || exit 1
cmake --build build/ci -j"$jobs" >build/ci/build.log 2>&1 || { tail -n 60 build/ci/build.log; exit 1; }
echo "== benchmark, a quick run of three rounds (a ratio never fails the run; bench/run for real figures)"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$(mktemp -d)" build/ci/bench/quorlin-bench --rounds 3 2>build/ci/bench.log ||
  { echo "the benchmark did not run to its end"; tail -n 30 build/ci/bench.log; status=1; }
echo "== main build: all tests"
ctest --test-dir build/ci --output-on-failure -j"$jobs" || status=1
exit $status
