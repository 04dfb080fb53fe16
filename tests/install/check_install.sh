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
# The README's uninstall commands, run on the prefix: they remove every file
# and folder the install made, and nothing else there. The second time the
# prefix also holds things of others, in the same folders and beside them.
readme=$(dirname "$0")/../../README.md
uninstall=$(awk '/^Uninstalling/ { found = 1; next }
                 found && /^    / { print substr($0, 5); shown = 1; next }
                 found && shown { exit }' "$readme")
[ -n "$uninstall" ] || fail "no uninstall commands found in the README"
uninstall=${uninstall//\~\/.local/$prefix}
others="bin/other
share/applications/other.desktop
share/icons/hicolor/48x48/apps/other.png
share/icons/hicolor/512x512/apps"
for round in alone beside-others; do
    rm -rf "${prefix:?}"/* && cmake --install "$build" --prefix "$prefix" >"$log" 2>&1 || { cat "$log"; fail "cmake --install"; }
    left=""
    if [ $round = beside-others ]; then
        mkdir -p "$prefix/share/icons/hicolor/512x512/apps"
        for f in $others; do [ -e "$prefix/$f" ] || : >"$prefix/$f"; done
        left=$others
    fi
    report=$(bash -c "$uninstall" 2>&1) || fail "the README's uninstall commands ($round): $report"
    remaining=$(cd "$prefix" && find . -mindepth 1 \( -type f -o -empty \) | sed 's|^\./||' | sort)
    [ "$remaining" = "$(sort <<<"$left")" ] || fail "after the README's uninstall ($round), the prefix holds:
$remaining"
    folders=$(cd "$prefix" && find . -mindepth 1 -type d | wc -l)
    [ $round = beside-others ] || [ "$folders" -eq 0 ] || fail "the README's uninstall left $folders folders"
done

echo "install: $(wc -l <<<"$installed") files, desktop entry valid, the README's uninstall leaves nothing of it"
