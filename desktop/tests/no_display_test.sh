#!/usr/bin/env bash
# Without any display the program says so on standard error and exits 1.
set -u
program=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$program" 2>"$out" >/dev/null
status=$?
if [ "$status" != 1 ]; then
  echo "FAIL: exit status $status, expected 1"; cat "$out"; exit 1
fi
if ! grep -q '^TORVEN could not open its window: .' "$out"; then
  echo "FAIL: no message"; cat "$out"; exit 1
fi
echo "PASS"
