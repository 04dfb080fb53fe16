#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there:
# exactly the files that the README lists for uninstalling, the program
# executable, a valid desktop entry whose icon is installed at every size.
#
#   check_install.sh BUILD-DIR
set -uo pipefail
build=${1:?usage: check_install.sh BUILD-DIR}
prefix=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$prefix" "$log"' EXIT
fail() { echo "install: FAILED: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$log" 2>&1 || { cat "$log"; fail "cmake --install"; }

sizes="16 24 32 48 64 128 256"
expected="bin/quorlin
share/applications/quorlin.desktop"
for n in $sizes; do expected+=$'\n'"share/icons/hicolor/${n}x${n}/apps/quorlin.png"; done
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
[ "$installed" = "$(sort <<<"$expected")" ] || fail "installed files differ from the list:
$(diff <(sort <<<"$expected") <(echo "$installed"))"

[ -x "$prefix/bin/quorlin" ] || fail "bin/quorlin is not executable"

desktop="$prefix/share/applications/quorlin.desktop"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (tools/ensure-packages --tests)"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx 'Exec=quorlin' "$desktop" || fail "Exec is not the installed program"
grep -qx 'Icon=quorlin' "$desktop" || fail "Icon is not the installed icon"
grep -qE '^Categories=(.*;)?Game;' "$desktop" || fail "not in the Game category"

# Each icon is a PNG of its size: the width and height of the IHDR chunk.
for n in $sizes; do
    png="$prefix/share/icons/hicolor/${n}x${n}/apps/quorlin.png"
    header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
    [ "${header:0:16}" = "89504e470d0a1a0a" ] || fail "${n}x${n} icon is not a PNG"
    w=$((16#${header:32:8})) h=$((16#${header:40:8}))
    [ "$w" -eq "$n" ] && [ "$h" -eq "$n" ] || fail "${n}x${n} icon is ${w}x${h}"
done
echo "install: $(wc -l <<<"$installed") files, desktop entry valid"
