#!/usr/bin/env bash
# Builds Quorlin into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORLIN_TESTS=OFF >/dev/null
cmake --build build --target quorlin -j"$(nproc)"
exec build/app/quorlin "$@"
