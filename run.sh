#!/usr/bin/env bash
# Builds Quorlin into build/dev/ (the dev preset: the program alone) and starts it in the folder this was run from
# (where a first run's file window opens).
set -euo pipefail
here=$PWD
cd "$(dirname "$0")"
# Quorlin is a windowed program. Without a display Qt would only say that it
# "could not connect to display" and suggest reinstalling; say what is wrong
# before anything is built. (A platform chosen in QT_QPA_PLATFORM needs none.)
# The packages are installed first, xvfb-run among them, so that the command
# named works as given; it names this script as it was typed, which holds
# from the folder it was typed in.
if [ "$(uname -s)" = Linux ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
   [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Quorlin needs a graphical session: no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  case $0 in */*) typed=$0 ;; *) typed=./$0 ;; esac
  hint="xvfb-run -a $(printf '%q' "$typed")"
  if tools/ensure-packages; then
    echo "To run it without one, on a virtual display: $hint" >&2
  else
    echo "Once they are installed, to run it on a virtual display: $hint" >&2
  fi
  exit 1
fi
tools/ensure-packages
cmake --preset dev >/dev/null
cmake --build build/dev --target quorlin -j"$(nproc)"
program=$PWD/build/dev/app/quorlin
cd "$here"
exec "$program" "$@"
