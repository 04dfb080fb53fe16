#!/usr/bin/env bash
# Walks the main road through the real program in a real X display: title,
# Continue, the saved-game folder, the sample saved game, the character
# chooser, a member, Base Statistics, one value changed, Done, Done, Save,
# Exit. Then the saved file must differ from the sample in that one byte only
# and keep its length and permissions, nothing else may be left in its
# folder, and the settings file must hold the folder.
#
#   main_road.sh QUORLIN SAMPLE.SGM
#
# The program runs as its own process on an Xvfb display of its own (a free
# one, picked by Xvfb), with a temporary home, settings folder and drive C:,
# and is driven by real key presses and mouse clicks through xdotool, with
# no window manager: each window must take the keyboard by itself when it
# comes, before any key is typed. Every wait is bounded. On a failure a
# screenshot is left in the working folder.
set -uo pipefail

quorlin=${1:?usage: main_road.sh QUORLIN SAMPLE.SGM}
sample=${2:?usage: main_road.sh QUORLIN SAMPLE.SGM}
for tool in Xvfb xdotool cmp; do
    command -v "$tool" >/dev/null || { echo "main road: $tool is missing (tools/ensure-packages --tests)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid="" quorlin_pid=""
cleanup() {
    [ -n "$quorlin_pid" ] && kill "$quorlin_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

step="start"
fail() {
    echo "main road: FAILED at '$step': $*"
    if [ -n "${DISPLAY:-}" ] && command -v xwd >/dev/null; then
        local shot="$PWD/main_road_failure"
        if command -v convert >/dev/null; then
            xwd -root -silent | convert xwd:- "$shot.png" 2>/dev/null && echo "main road: screenshot $shot.png"
        else
            xwd -root -silent -out "$shot.xwd" && echo "main road: screenshot $shot.xwd"
        fi
    fi
    [ -s "$work/quorlin.log" ] && { echo "--- program output"; cat "$work/quorlin.log"; }
    exit 1
}

# --- the display
: >"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"

# --- the user's world: a home, a settings folder, drive C: with the saved game
mkdir -p "$work/home" "$work/config" "$work/runtime" "$work/c/SAVEGAME"
chmod 700 "$work/runtime"
cp "$sample" "$work/c/SAVEGAME/SAMPLE.SGM"
saved="$work/c/SAVEGAME/SAMPLE.SGM"
chmod 640 "$saved"
mode=$(stat -c %a "$saved")

# Waits (bounded) for a shown window whose name matches, once the window
# given (the one that handed over) is gone; prints its id.
window() {  # window NAME-REGEX [GONE-ID]
    local name=$1 gone=${2:-} ids
    for _ in $(seq 200); do
        ids=$(xdotool search --onlyvisible --name "$name" 2>/dev/null)
        if [ -n "$ids" ] && ! grep -qx "${gone:-none}" <<<"$ids"; then
            head -n1 <<<"$ids"
            return 0
        fi
        sleep 0.1
    done
    return 1
}
# The program gives each window it shows the keyboard itself, with no window
# manager and no click: waits (bounded) until the X input focus is there.
focused() {
    for _ in $(seq 100); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.05
    done
    fail "window $1 did not get the keyboard (the focus is on $(xdotool getwindowfocus 2>/dev/null))"
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1 || fail "no click at $2,$3"; sleep 0.2; }
keys() { xdotool key --delay 80 "$@" || fail "keys $*"; sleep 0.2; }
# No message box is shown.
no_box() { sleep 0.3; ! xdotool search --onlyvisible --name '^Quorlin$' >/dev/null 2>&1 || fail "an unexpected message box"; }

step="starting the program"
(cd "$work/c" && exec env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    QUORLIN_DRIVES="C=$work/c" QT_QPA_PLATFORM=xcb "$quorlin" >"$work/quorlin.log" 2>&1) &
quorlin_pid=$!

step="the start-up message (no game installed)"
box=$(window '^Quorlin$') || fail "no message that the scenario database is missing"
focused "$box"
keys Return

step="the title: Continue"
title=$(window '^Quorlin - Character Editor$') || fail "no title window"
no_box
click "$title" 288 535                      # the Continue picture

step="the file chooser: the saved-game folder"
files=$(window '^Quorlin - Character Editor$' "$title") || fail "no file chooser"
focused "$files"
keys Tab Tab Tab                            # pattern box, file list, Continue, folders
keys Down Return                            # c:\ then SAVEGAME
step="the file chooser: load the saved game"
click "$files" 260 84                       # the first file of the list
keys Return

step="the character chooser: a member"
party=$(window '^Quorlin - Character Editor$' "$files") || fail "no character chooser"
focused "$party"
no_box
click "$party" 659 118                      # member 2's portrait
[ "$(xdotool getwindowname "$party")" = "Quorlin - Editing: ORIANNE" ] || fail "member 2 not chosen"
keys alt+a                                  # Base Statistics

step="the base editor: Strength 77"
editor=$(window '^Quorlin - Editing: ORIANNE$' "$party") || fail "no base editor"
focused "$editor"
xdotool type --delay 80 77 || fail "typing"
keys Tab
no_box
keys alt+d                                  # Done

step="the character chooser: Done"
party=$(window '^Quorlin - Editing: ORIANNE$' "$editor") || fail "no character chooser after Done"
focused "$party"
keys alt+d

step="the file chooser: Save, Exit"
files=$(window '^Quorlin - Character Editor$' "$party") || fail "no file chooser after Done"
focused "$files"
keys alt+s
no_box
keys alt+x

step="the program ends"
for _ in $(seq 100); do kill -0 "$quorlin_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$quorlin_pid" 2>/dev/null && fail "still running after Exit"
wait "$quorlin_pid"; status=$?
quorlin_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"

step="the saved file"
length=$(stat -c %s "$sample")
[ "$(stat -c %s "$saved")" -eq "$length" ] || fail "length $(stat -c %s "$saved"), not $length"
strength=$((length - 6 * 584 + 1 + 2 * 584 + 368))   # 1-based position of member 2's Strength
diff=$(cmp -l "$sample" "$saved" | while read -r at _ now; do echo "$at $((8#$now))"; done)
[ "$diff" = "$strength 77" ] || fail "the bytes that changed (position new-value): ${diff:-none}; expected: $strength 77"

left=$(cd "$work/c/SAVEGAME" && ls -A)
[ "$left" = "SAMPLE.SGM" ] || fail "the saved-game folder holds more than the saved game: $left"
[ "$(stat -c %a "$saved")" = "$mode" ] || fail "permissions $(stat -c %a "$saved"), not $mode"

step="the settings file"
ini="$work/config/Quorlin/Quorlin.ini"
grep -qE '^SavedGameDir="?C:(\\){1,2}SAVEGAME((\\){1,2})?"?$' "$ini" 2>/dev/null ||
    fail "no SavedGameDir of C:\\SAVEGAME in $ini: $(cat "$ini" 2>/dev/null)"

echo "main road: title, file chooser, party, base editor, Save and Exit passed; one byte changed"
