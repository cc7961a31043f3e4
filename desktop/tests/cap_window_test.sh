#!/usr/bin/env bash
# The capability page in a real window on a virtual display: the worked
# example's answer in the "good" green with its value line, a value typed and
# Enter recomputing, and hostile text typed or pasted into a field giving the
# engine's message without a crash or a frozen page.
#   cap_window_test.sh <program>
# Runs itself under xvfb-run when no display is set; every wait is bounded
# and the program is killed when the script ends.
set -uo pipefail

program=$1

# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

# Share of the pixels of a w x h box centred on (x, y) that are within
# `fuzz` percent of a colour, in per mille. Text drawn from a scaled raster
# has few pixels of its exact colour, hence the tolerance.
share() {
  local x=$1 y=$2 w=$3 h=$4 colour=$5 fuzz=${6:-6}
  /usr/bin/convert "$work/out/shot.png" -crop "${w}x${h}+$((x - w / 2))+$((y - h / 2))" +repage \
    -fuzz "$fuzz%" -fill '#ffffff' -opaque "$colour" -fill '#000000' +opaque '#ffffff' \
    -format '%[fx:int(mean*1000)]' info: 2>/dev/null
}

# expect_share x y w h colour at_least what [fuzz]
expect_share() {
  local got
  got=$(share "$1" "$2" "$3" "$4" "$5" "${8:-6}")
  [ -n "$got" ] && [ "$got" -ge "$6" ] || fail "$7: ${got:-no} per mille of $5, expected at least $6"
}
expect_no_share() {
  local got
  got=$(share "$1" "$2" "$3" "$4" "$5")
  [ "${got:-1}" = 0 ] || fail "$6: ${got:-no} per mille of $5, expected none"
}

# A key held for a moment, as a person presses it: the window reads key
# states once per frame, so a press released within the same batch of
# events could go unseen.
press() {
  xdotool keydown --window "$wid" "$1"
  sleep 0.12
  xdotool keyup --window "$wid" "$1"
  sleep 0.08
}

# Moves the keyboard focus into a field with Tab, which selects its text.
# (Keys, not the pointer: under the virtual display the GUI layer does not
# see where a simulated pointer moved.)
focus_field() {
  for i in $(seq 30); do
    last | grep -q " active=$1\( \|$\)" && return 0
    # Tab goes round every field and button of the window, from the one
    # that has the focus, or from the page's first after a click on the page
    # (the pointer rests in its middle).
    if [ "$i" = 4 ] && ! last | grep -q " active="; then
      xdotool click --window "$wid" 1
      sleep 0.2
    fi
    press Tab
    sleep 0.1
  done
  fail "Tab never reached $1 (last: $(last | cut -c1-200))"
  return 1
}

# Waits for the answer to request number $1 and checks the program lives.
answered() {
  wait_state "request=$1" busy=0 || return 1
  kill -0 "$pid" 2>/dev/null || fail "the program ended"
}

good=3DD69B bad=FF8A7A accent=FF5C93 box=14131A

start --open classical_physics/capacitor_energy
wait_state key=capacitor_energy request=1 busy=0 outcome=SOLVED values=1 first=0.02
sleep 0.3
shot worked_example
read -r tx ty <<<"$(field answer_title | tr ',' ' ')"
if [ -n "${tx:-}" ]; then
  # The title "Answer" in the green of a solved answer, nothing in red.
  expect_share "$tx" "$ty" 70 22 "#$good" 8 "answer title"
  expect_no_share "$tx" "$ty" 70 22 "#$bad" "answer title"
  # Below it the value line: its box, and the name in the accent colour.
  expect_share $((tx + 40)) $((ty + 40)) 150 30 "#$box" 300 "value box"
  expect_share $((tx + 10)) $((ty + 40)) 60 30 "#$accent" 10 "value name" 25
else
  fail "no answer title"
fi

# The Compute button's "Enter" hint leaves the button's label in sight.
read -r cx cy <<<"$(field compute | tr ',' ' ')"
if [ -n "${cx:-}" ]; then
  # The pointer on the label's start; the label's middle must stay the
  # button's.
  xdotool mousemove --window "$wid" $((cx - 36)) $((cy - 8))
  sleep 0.2
  xdotool mousemove --window "$wid" $((cx - 35)) $((cy - 7))
  sleep 1.2
  shot compute_hint
  expect_share "$cx" $((cy + 4)) 60 16 "#E0306F" 450 "Compute button under its hint" 10
  xdotool mousemove --window "$wid" 5 5
  sleep 0.2
else
  fail "no Compute button"
fi

# A new value and Enter: computed again.
focus_field value_V
xdotool type --window "$wid" --delay 20 30
press Return
answered 2 && wait_state outcome=SOLVED first=0.045000000000000005
sleep 0.3
shot typed
expect_share "$tx" "$ty" 70 22 "#$good" 8 "answer title after typing"

# Hostile values: an outcome in red with the engine's message, every time.
n=2
for text in "" abc 1e999 "3 parsecs" "$(head -c 300 /dev/zero | tr '\0' '9')"; do
  focus_field value_V
  if [ -n "$text" ]; then
    xdotool type --window "$wid" --delay 2 -- "$text"
  else
    press BackSpace
  fi
  press Return
  n=$((n + 1))
  answered $n || continue
  last | grep -q ' outcome=SOLVED ' && fail "'${text:0:20}' solved"
  [ "$(field message_bytes)" -gt 0 ] || fail "'${text:0:20}' gave no message"
  sleep 0.2
  shot "hostile_$n"
  read -r rx ry <<<"$(field answer_title | tr ',' ' ')"
  expect_share "${rx:-0}" "${ry:-0}" 120 22 "#$bad" 8 "title of '${text:0:20}'"
  expect_no_share "${rx:-0}" "${ry:-0}" 120 22 "#$good" "title of '${text:0:20}'"
done

# 10,000 characters and invalid UTF-8 arrive by the clipboard.
if command -v xclip >/dev/null; then
  for file in long invalid; do
    case $file in
      long) head -c 10000 /dev/zero | tr '\0' '7' >"$work/$file" ;;
      invalid) printf '12\xff\xfe\xc3 kg\xed\xa0\x80' >"$work/$file" ;;
    esac
    xclip -selection clipboard -i "$work/$file"
    focus_field value_V
    press ctrl+v
    sleep 0.2
    press Return
    n=$((n + 1))
    answered $n || continue
    last | grep -q ' outcome=SOLVED ' && fail "pasted $file solved"
    [ "$(field message_bytes)" -gt 0 ] || fail "pasted $file gave no message"
    shot "pasted_$file"
  done
fi

stop

expect_no_files_written

[ "$failures" = 0 ] || exit 1
echo "PASS"
