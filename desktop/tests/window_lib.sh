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
    timeout 170 xvfb-run -n "$n" -s "-screen 0 1400x900x24" "$0" "$@" 2> >(tee "$log" >&2)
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
