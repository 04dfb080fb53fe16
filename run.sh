#!/usr/bin/env bash
# Builds Quorlin into build/ and starts it in the folder this was run from
# (where a first run's file window opens).
set -euo pipefail
here=$PWD
cd "$(dirname "$0")"
tools/ensure-packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORLIN_TESTS=OFF >/dev/null
cmake --build build --target quorlin -j"$(nproc)"
program=$PWD/build/app/quorlin
cd "$here"
exec "$program" "$@"
