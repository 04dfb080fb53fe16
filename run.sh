#!/usr/bin/env bash
# Builds Quorlin into build/ and starts it in the folder this was run from
# (where a first run's file window opens).
set -euo pipefail
here=$PWD
cd "$(dirname "$0")"
# Quorlin is a windowed program. Without a display Qt would only say that it
# "could not connect to display" and suggest reinstalling; say what is wrong
# before anything is built. (A platform chosen in QT_QPA_PLATFORM needs none.)
if [ "$(uname -s)" = Linux ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
   [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Quorlin needs a graphical session: no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "To run it without one, on a virtual display: xvfb-run -a ./run.sh" >&2
  exit 1
fi
tools/ensure-packages
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORLIN_TESTS=OFF >/dev/null
cmake --build build --target quorlin -j"$(nproc)"
program=$PWD/build/app/quorlin
cd "$here"
exec "$program" "$@"
