# Shared by the window tests, sourced after `program` (and any other
# arguments) are read: runs the calling script under its own virtual display,
# sets up a scratch HOME and working directory, and gives fail(), the probe
# file and the check that the program wrote no files. Every wait is bounded
# and the program is killed when the script ends.

if [ -z "${TORVEN_IN_XVFB:-}" ]; then
  for tool in xvfb-run xdotool /usr/bin/import /usr/bin/convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
  done
  export TORVEN_IN_XVFB=1
  # Tests run in parallel: a display number taken by another server between
  # the choice and the start is tried again with another.
  log=$(mktemp)
  for _ in 1 2 3 4 5; do
    n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] && continue
    timeout 170 xvfb-run -n "$n" -s "-screen 0 ${TORVEN_TEST_SCREEN:-1400x900x24}" "$0" "$@" \
      2> >(tee "$log" >&2)
    status=$?
    grep -q "Xvfb failed to start" "$log" || { rm -f "$log"; exit $status; }
  done
  rm -f "$log"
  echo "FAIL: no virtual display could be started"
  exit 1
fi

work=$(mktemp -d)
touch "$work/started"
# OpenGL drivers find the cache folder through the password database, not
# through HOME: look there too.
pw_cache="$(getent passwd "$(id -u)" | cut -d: -f6)/.cache"
export HOME=$work/home
mkdir -p "$HOME" "$work/cwd" "$work/out"
cd "$work/cwd" || exit 1
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
export SDL_VIDEODRIVER=x11 TORVEN_WINDOW_PROBE=1
pid=
failures=0
keep=${TORVEN_KEEP_SHOTS:-}

finish() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "${KEEP_PROBE:-}" ] && cp "$work/probe" "$KEEP_PROBE"
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The program writes no files: none in HOME, the working directory or the
# cache folder.
expect_no_files_written() {
  local written cached
  written=$(find "$HOME" "$work/cwd" -mindepth 1 | head -5)
  [ -z "$written" ] || fail "files written: $written"
  cached=$(find "$pw_cache" -newer "$work/started" 2>/dev/null | head -5)
  [ -z "$cached" ] || fail "files written under $pw_cache: $cached"
}

# The capability page's probe: its last state line, a field of it, waiting
# for words in it, starting the program on a page and stopping it, and a
# screenshot. (window_test.sh, which follows the whole window's state line,
# has its own.)
last() { grep '^cap: ' "$work/probe" | tail -n 1; }
field() { last | sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }

wait_state() {
  local word ok
  for _ in $(seq 150); do
    ok=1
    for word in "$@"; do last | grep -q -- " $word\( \|$\)" || ok=0; done
    [ $ok = 1 ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "state never had: $* (last: $(last | cut -c1-300))"
  return 1
}

start() {
  : >"$work/probe"
  "$program" "$@" 2>"$work/probe" &
  pid=$!
  for _ in $(seq 150); do
    grep -q '^cap: ' "$work/probe" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q '^cap: ' "$work/probe" || { fail "no capability page drawn"; tail -5 "$work/probe"; exit 1; }
  wid=$(xdotool search --name '^TORVEN' | head -1)
  [ -n "$wid" ] || { fail "no window"; exit 1; }
}

stop() {
  kill -TERM "$pid"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { fail "window did not close"; kill -9 "$pid"; }
  wait "$pid" 2>/dev/null
  pid=
}

shot() {
  /usr/bin/import -window "$wid" "$work/out/shot.png" 2>/dev/null
  [ -n "$keep" ] && cp "$work/out/shot.png" "$keep/$1.png"
}
