#!/usr/bin/env bash
# tools/ensure-packages and run.sh with stand-ins for dpkg-query, id, sudo
# and apt-get on the PATH, so that nothing is installed or built.
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
fail() { echo "FAIL: $*" >&2; fails=$((fails + 1)); }

bin=$work/bin
mkdir -p "$bin"
for t in bash env grep cat; do ln -s "$(command -v $t)" "$bin/$t"; done
# Nothing is installed; the user is $FAKE_UID.
printf '#!/usr/bin/env bash\nexit 1\n' >"$bin/dpkg-query"
printf '#!/usr/bin/env bash\necho "${FAKE_UID:-1000}"\n' >"$bin/id"
printf '#!/usr/bin/env bash\necho "apt-get $* DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset}" >>"%s/log"\n' "$work" >"$bin/apt-get"
chmod +x "$bin"/*

# A user with sudo: the noninteractive front end reaches apt-get through sudo,
# which would drop it from the environment.
printf '#!/usr/bin/env bash\nunset DEBIAN_FRONTEND\necho "sudo $1" >>"%s/log"\nexec "$@"\n' "$work" >"$bin/sudo"
chmod +x "$bin/sudo"
: >"$work/log"
PATH=$bin "$root/tools/ensure-packages" >/dev/null 2>&1 || fail "ensure-packages with sudo failed"
grep -q '^sudo env$' "$work/log" || fail "sudo is not given env: $(cat "$work/log")"
grep -q '^apt-get install .* DEBIAN_FRONTEND=noninteractive$' "$work/log" ||
  fail "apt-get install runs interactive under sudo: $(cat "$work/log")"

# Root: apt-get directly, noninteractive.
: >"$work/log"
FAKE_UID=0 PATH=$bin "$root/tools/ensure-packages" --tests >/dev/null 2>&1 || fail "ensure-packages as root failed"
grep -q '^sudo' "$work/log" && fail "root goes through sudo"
grep -q '^apt-get install .*clang.* DEBIAN_FRONTEND=noninteractive$' "$work/log" ||
  fail "root's apt-get install: $(cat "$work/log")"

# Neither root nor sudo: the missing packages and how to install them; no apt-get.
rm "$bin/sudo"
: >"$work/log"
out=$(PATH=$bin "$root/tools/ensure-packages" 2>&1) && fail "ensure-packages without sudo succeeded"
[ -s "$work/log" ] && fail "apt-get ran without root rights"
echo "$out" | grep -q 'qt6-base-dev' || fail "the missing packages are not named: $out"
echo "$out" | grep -q 'apt-get install' || fail "no way to install them is given: $out"
echo "$out" | grep -q 'command not found' && fail "$out"

# run.sh with no display: a clear word and nothing built.
if [ "$(uname -s)" = Linux ]; then
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH=$bin:$PATH "$root/run.sh" 2>&1) &&
    fail "run.sh without a display succeeded"
  echo "$out" | grep -q 'graphical session' || fail "run.sh does not say a graphical session is needed: $out"
  echo "$out" | grep -q 'xvfb-run -a ./run.sh' || fail "run.sh does not name xvfb-run: $out"
  [ -s "$work/log" ] && fail "run.sh installed packages before finding no display"
fi

[ $fails -eq 0 ] && echo "setup scripts: all checks passed"
exit $((fails > 0))
