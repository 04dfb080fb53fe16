#!/usr/bin/env bash
# tools/ensure-packages and run.sh with stand-ins for dpkg-query, id, sudo
# and apt-get on the PATH, so that nothing is installed or built.
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0
fail() { echo "FAIL: $*" >&2; fails=$((fails + 1)); }

# The PATH of every run below holds the stand-ins and only the real tools the
# scripts use before they would build: never the machine's own sudo or apt-get.
bin=$work/bin
mkdir -p "$bin"
for t in bash env grep cat uname dirname; do ln -s "$(command -v $t)" "$bin/$t"; done
# Nothing is installed; the user is $FAKE_UID.
printf '#!/usr/bin/env bash\nexit 1\n' >"$bin/dpkg-query"
printf '#!/usr/bin/env bash\necho "${FAKE_UID:-1000}"\n' >"$bin/id"
printf '#!/usr/bin/env bash\necho "apt-get $* DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset}" >>"%s/log"\n' "$work" >"$bin/apt-get"
chmod +x "$bin"/*

# sudo as it behaves for a user it lets in (SUDO_PASSWORD=no: without a
# password; yes: after the password, asked on the terminal by sudo -v) and for
# one it does not (refuse). A command run through it loses DEBIAN_FRONTEND
# from the environment, as with the real sudo.
fake_sudo() {  # fake_sudo allow|password|refuse
  cat >"$bin/sudo" <<EOF
#!/usr/bin/env bash
case "\$1" in
-n) [ "$1" = allow ] && exit 0
    echo "sudo: a password is required" >&2; exit 1 ;;
-v) [ "$1" = refuse ] || exit 0
    echo "Sorry, user me may not run sudo on this host." >&2; exit 1 ;;
esac
[ "$1" = refuse ] && { echo "refused: sudo \$*" >>"$work/log"; exit 1; }
unset DEBIAN_FRONTEND
echo "sudo \$1" >>"$work/log"
exec "\$@"
EOF
  chmod +x "$bin/sudo"
}
ensure() { PATH=$bin "$root/tools/ensure-packages" "$@" 2>&1; }

# A user with sudo, with or without a password: the noninteractive front end
# reaches apt-get through sudo, which would drop it from the environment.
for kind in allow password; do
  fake_sudo $kind
  : >"$work/log"
  ensure >/dev/null || fail "ensure-packages with sudo ($kind) failed"
  grep -q '^sudo env$' "$work/log" || fail "sudo ($kind) is not given env: $(cat "$work/log")"
  grep -q '^apt-get install .* DEBIAN_FRONTEND=noninteractive$' "$work/log" ||
    fail "apt-get install runs interactive under sudo ($kind): $(cat "$work/log")"
done

# Root: apt-get directly, noninteractive; the tests' packages are the
# system's default clang and that clang's own sanitizer runtime and tools, no
# version named.
: >"$work/log"
FAKE_UID=0 ensure --tests >/dev/null || fail "ensure-packages as root failed"
grep -q '^sudo' "$work/log" && fail "root goes through sudo"
grep -q '^apt-get install .* clang libclang-rt-dev llvm .* DEBIAN_FRONTEND=noninteractive$' "$work/log" ||
  fail "root's apt-get install: $(cat "$work/log")"
grep -qE 'clang-[0-9]|rt-[0-9]' "$work/log" && fail "a clang version is named: $(cat "$work/log")"

# Without root rights to be had: sudo missing, or sudo that refuses this user.
# The missing packages and how to install them; no apt-get.
check_told() {  # check_told WHAT OUTPUT
  [ -s "$work/log" ] && fail "$1: apt-get ran without root rights: $(cat "$work/log")"
  grep -q 'not installed:' <<<"$2" || fail "$1: no word of what is missing: $2"
  grep -q '^    cmake make g++ qt6-base-dev xvfb xauth fonts-dejavu-core$' <<<"$2" ||
    fail "$1: the missing packages are not named: $2"
  grep -q '^    apt-get update && apt-get install -y --no-install-recommends cmake .*fonts-dejavu-core$' <<<"$2" ||
    fail "$1: no command installs them: $2"
  grep -q 'command not found' <<<"$2" && fail "$1: $2"
}
fake_sudo refuse
: >"$work/log"
out=$(ensure) && fail "ensure-packages with a refusing sudo succeeded"
check_told "sudo refusing" "$out"
grep -q 'sudo did not grant them' <<<"$out" || fail "sudo's refusal is not explained: $out"
rm "$bin/sudo"
: >"$work/log"
out=$(ensure) && fail "ensure-packages without sudo succeeded"
check_told "no sudo" "$out"
grep -q 'sudo is not available' <<<"$out" || fail "no word that sudo is missing: $out"

# run.sh with no display: a clear word, nothing built, and xvfb-run named as
# the user typed the script, from the folder it was typed in. As root the
# packages are installed first (xvfb-run among them), so the command works as
# given; without root rights the user is told what to install first.
if [ "$(uname -s)" = Linux ]; then
  no_display() {  # no_display FOLDER SCRIPT-AS-TYPED
    (cd "$1" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$bin" "$2" 2>&1)
  }
  for typed in "$root:./run.sh" "$root/samples:../run.sh" "$root/samples:$root/run.sh"; do
    folder=${typed%%:*} script=${typed#*:}
    : >"$work/log"
    out=$(FAKE_UID=0 no_display "$folder" "$script") && fail "run.sh without a display succeeded"
    grep -q 'graphical session' <<<"$out" || fail "run.sh does not say a graphical session is needed: $out"
    grep -q '^apt-get install .* xvfb xauth ' "$work/log" || fail "run.sh did not install xvfb-run: $(cat "$work/log")"
    [ "$(tail -n1 <<<"$out")" = "To run it without one, on a virtual display: xvfb-run -a $script" ] ||
      fail "run.sh typed as $script does not name xvfb-run so: $out"
  done
  : >"$work/log"
  out=$(no_display "$root/samples" ../run.sh) && fail "run.sh without a display and root rights succeeded"
  check_told "run.sh without a display" "$out"
  [ "$(tail -n1 <<<"$out")" = "Once they are installed, to run it on a virtual display: xvfb-run -a ../run.sh" ] ||
    fail "run.sh without root rights does not name xvfb-run: $out"
fi

[ $fails -eq 0 ] && echo "setup scripts: all checks passed"
exit $((fails > 0))
