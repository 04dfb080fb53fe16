#!/usr/bin/env bash
# Builds Quorlin and every test into build/ and runs them all:
#   build/           the program and all tests (widget tests run offscreen),
#                    and the benchmark run once with few rounds
#   build/sanitize/  the program and all tests again under AddressSanitizer
#                    and UndefinedBehaviorSanitizer (clang), the widget tests
#                    offscreen too, and the fuzz targets for a bounded time each
# The main ctest run comes last; its closing line sums up that build.
# QUORLIN_JOBS limits the parallel jobs (default: one per processor).
set -uo pipefail
cd "$(dirname "$0")"
tools/ensure-packages --tests || exit 1
jobs=${QUORLIN_JOBS:-$(nproc)}
status=0

cmake -S . -B build/sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DQUORLIN_SANITIZE=ON >/dev/null || exit 1
cmake --build build/sanitize -j"$jobs" >build/sanitize/build.log 2>&1 || { tail -n 60 build/sanitize/build.log; exit 1; }
echo "== sanitizer build: all tests, the windows' offscreen, and fuzzers"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs" || status=1

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORLIN_TESTS=ON >/dev/null || exit 1
cmake --build build -j"$jobs" >build/build.log 2>&1 || { tail -n 60 build/build.log; exit 1; }
echo "== benchmark, a quick run of three rounds (a ratio never fails the run; bench/run for real figures)"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$(mktemp -d)" build/bench/quorlin-bench --rounds 3 2>build/bench.log ||
  { echo "the benchmark did not run to its end"; tail -n 30 build/bench.log; status=1; }
echo "== main build: all tests"
ctest --test-dir build --output-on-failure -j"$jobs" || status=1
exit $status
