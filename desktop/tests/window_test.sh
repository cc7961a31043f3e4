#!/usr/bin/env bash
# Window tests: the program in a real window on a virtual display, driven
# with simulated keys and clicks, checked by sampled pixels and by the state
# line the program prints when TORVEN_WINDOW_PROBE is set.
#   window_test.sh <program> <scenario>
# Runs itself under xvfb-run when no display is set. Every wait is bounded;
# the program is killed when a check fails.
set -uo pipefail

program=$1
scenario=$2

# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

# Starts the program with the given arguments and waits for its third frame.
start() {
  : >"$work/probe"
  "$program" "$@" 2>"$work/probe" &
  pid=$!
  for _ in $(seq 150); do
    grep -q "frame=3 " "$work/probe" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "frame=3 " "$work/probe" || { fail "no frame drawn"; cat "$work/probe"; exit 1; }
  wid=$(xdotool search --name '^TORVEN' | head -1)
  [ -n "$wid" ] || { fail "no window"; exit 1; }
}

last() { tail -n 1 "$work/probe"; }

# Waits until the last state line holds every given word.
wait_state() {
  local word ok
  for _ in $(seq 60); do
    ok=1
    for word in "$@"; do last | grep -q -- " $word\( \|$\)" || ok=0; done
    [ $ok = 1 ] && return 0
    sleep 0.1
  done
  fail "state never had: $* (last: $(last | cut -c1-220))"
  return 1
}

# A mark's coordinates from the state line: "x y".
mark() { last | sed -n "s/.* $1=\([0-9-]*\),\([0-9-]*\).*/\1 \2/p"; }

click() {
  local xy
  # A control hidden in the frame that changed the page (the About window
  # closing, say) is marked again in the next one: wait for it, bounded.
  for _ in $(seq 30); do
    xy=$(mark "$1")
    [ -n "$xy" ] && break
    sleep 0.1
  done
  [ -n "$xy" ] || { fail "no mark $1"; return 1; }
  # shellcheck disable=SC2086
  xdotool mousemove --window "$wid" $xy click 1
}

key() { xdotool key --window "$wid" "$@"; sleep 0.2; }

# The colour at window coordinates x,y as rrggbb (upper case).
pixel() {
  /usr/bin/import -window "$wid" "$work/out/shot.png" 2>/dev/null
  /usr/bin/convert "$work/out/shot.png" -format "%[hex:p{$1,$2}]" info: 2>/dev/null | cut -c1-6
}

expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: pixel $1,$2 is $got, expected $3"
}

# Page fill (central panel's margin), side panel and top bar fills.
expect_fills() {
  expect_pixel 340 600 "$1" "page fill"
  expect_pixel 100 840 "$2" "side panel fill"
  expect_pixel 6 20 "$2" "top bar fill"
}

# Keeps a screenshot of the window when TORVEN_KEEP_SHOTS names a folder.
shot_if_kept() {
  [ -n "$keep" ] && /usr/bin/import -window root "$keep/$1.png" 2>/dev/null
  return 0
}

# Closes the window as the desktop would and checks that it ended well.
stop() {
  kill -TERM "$pid"
  local status
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then fail "window did not close"; kill -9 "$pid"; fi
  wait "$pid"; status=$?
  pid=
  [ "$status" = 0 ] || fail "exit status $status"
}

# No frame after the first three may take more than 50 ms of the window
# thread's own (user-mode) time to build: wall time on a busy test machine
# also counts the time other processes had the processor, and the kernel's
# time counts its page faults under memory pressure. One or two such frames
# pass on a loaded machine; a freeze (a frame over half a second of wall
# time) or a run of slow frames fails.
expect_fast_frames() {
  local slow
  slow=$(awk '/^probe: frame=/ { split($2, f, "="); split($3, m, "="); split($4, c, "=");
              if (f[2] > 3 && m[2] + 0 > 500) { print "frozen:", substr($0, 1, 300) }
              else if (f[2] > 3 && c[2] + 0 > 50) { n++; if (n > 2) print substr($0, 1, 300) } }' \
           "$work/probe" | head -3)
  [ -z "$slow" ] || fail "slow frames: $slow"
}

case "$scenario" in
  dark)
    start
    wait_state page=home dark=1
    expect_fills 121117 17161D
    # Ctrl+K moves the focus into the search box.
    key ctrl+k
    wait_state search_focus=1
    # Arrow keys move the highlight within the list; Escape empties the box.
    xdotool type --window "$wid" --delay 15 energy
    wait_state query_bytes=6 selected=0
    key Down
    key Down
    wait_state selected=2
    key Up
    wait_state selected=1
    key Escape
    wait_state query_bytes=0 selected=1
    key ctrl+k
    wait_state search_focus=1
    xdotool type --window "$wid" --delay 15 pendulum
    wait_state first_hit=pendulum_period query_bytes=8 selected=0
    key Return
    wait_state page=cap:pendulum_period
    wait_state side=330
    # The About window opens and closes.
    click about_button
    wait_state about=1
    sleep 0.3
    click about_close
    wait_state about=0
    # The theme switch changes the page fill.
    click theme_button
    wait_state dark=0
    sleep 0.3
    expect_fills F5F4F8 EEECF3
    stop
    ;;
  light)
    start --theme light
    wait_state page=home dark=0
    expect_fills F5F4F8 EEECF3
    # A click on a search result opens it.
    key ctrl+k
    xdotool type --window "$wid" --delay 15 "ohm"
    wait_state query_bytes=3
    hit=$(last | sed -n 's/.* first_hit=\([a-z_]*\) .*/\1/p')
    [ -n "$hit" ] || fail "no result for ohm"
    click first_row
    wait_state "page=cap:$hit"
    stop
    ;;
  open)
    start --open classical_physics
    wait_state page=model:classical_physics
    stop
    start --open classical_physics/capacitor_energy
    wait_state page=cap:capacitor_energy
    stop
    start --open other_model/capacitor_energy
    wait_state page=home
    stop
    ;;
  ask)
    start --ask "A 3 kg object moves at 4 m/s. What is its kinetic energy?"
    wait_state page=cap:kinetic_energy reading=1 miss=0
    # The readings card at the top of the page, and the computed answer.
    expect_pixel 1200 100 1D1C25 "readings card"
    for _ in $(seq 50); do
      grep -q "cap: key=kinetic_energy .*outcome=SOLVED" "$work/probe" && break
      sleep 0.1
    done
    grep -q "cap: key=kinetic_energy .*outcome=SOLVED" "$work/probe" || fail "no answer on the page"
    stop
    # A question nothing reads: the "Not read" card with the closest
    # capabilities (a card fill where the page fill would be otherwise).
    start --ask "How tall is a giraffe?"
    wait_state page=home miss=1 closest=6
    expect_pixel 1200 100 1D1C25 "Not read card"
    stop
    # A question typed into the question box and asked with Enter.
    start
    click question_box
    xdotool type --window "$wid" --delay 10 "A 3 kg object moves at 4 m/s. What is its kinetic energy?"
    wait_state text_focus=1
    key Return
    wait_state page=cap:kinetic_energy reading=1
    stop
    ;;
  equation)
    # The typeset equation of a capability: a fraction bar (a long run of ink
    # in one row of the formula box) with the numerator above it and the
    # denominator below.
    start --open classical_physics/capacitive_reactance --theme light
    rect=
    for _ in $(seq 60); do
      rect=$(grep '^cap: ' "$work/probe" | tail -n 1 | sed -n 's/.* formula=\([0-9,]*\).*/\1/p')
      [ -n "$rect" ] && break
      sleep 0.1
    done
    if [ -z "$rect" ]; then
      fail "no formula drawn"
    else
      IFS=, read -r x0 y0 x1 y1 <<<"$rect"
      /usr/bin/import -window "$wid" "$work/out/shot.png" 2>/dev/null
      verdict=$(/usr/bin/convert "$work/out/shot.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage \
          -colorspace gray -threshold 50% txt:- | awk -F'[,: ]+' '
        NR > 1 {
          if ($0 ~ /gray\(0\)/) ink[$1 "," $2] = 1
          if ($1 + 1 > w) w = $1 + 1
          if ($2 + 1 > h) h = $2 + 1
        }
        END {
          found = 0
          for (y = 0; y < h && !found; y++) {
            run = 0
            for (x = 0; x <= w; x++) {
              if (x < w && ink[x "," y]) { run++; continue }
              if (run >= 30) { found = 1; bar_y = y; bar_x0 = x - run; bar_x1 = x - 1; break }
              run = 0
            }
          }
          if (!found) { print "no fraction bar"; exit }
          above = below = 0
          for (y = 0; y < h; y++)
            for (x = bar_x0; x <= bar_x1; x++)
              if (ink[x "," y]) { if (y < bar_y - 1) above++; if (y > bar_y + 2) below++ }
          if (above > 10 && below > 10) print "ok"
          else print "a bar without ink above (" above ") and below (" below ")"
        }')
      [ "$verdict" = ok ] || fail "typeset equation: $verdict"
    fi
    stop
    ;;
  dialog)
    # The About window keeps the keys while it is open, and Escape closes it.
    start
    wait_state page=home about=0
    click question_box
    xdotool type --window "$wid" --delay 15 "abc"
    wait_state text_focus=1 question_bytes=3
    click about_button
    wait_state about=1 text_focus=0
    xdotool type --window "$wid" --delay 15 "xyz"
    # A click on the question box behind the window does not take the keys.
    click question_box
    xdotool type --window "$wid" --delay 15 "xyz"
    sleep 0.3
    wait_state about=1 text_focus=0 question_bytes=3
    shot_if_kept about
    key Escape
    wait_state about=0 question_bytes=3
    click about_button
    wait_state about=1
    key Escape
    wait_state about=0
    stop
    ;;
  keyboard)
    # Tab leaves the search box and the question box for the page's fields
    # and buttons, Shift+Tab comes back, and Space presses a button reached
    # with Tab.
    start
    key ctrl+k
    xdotool type --window "$wid" --delay 15 pendulum
    wait_state first_hit=pendulum_period query_bytes=8
    key Return
    wait_state page=cap:pendulum_period search_focus=0
    # "Find", then the first field, whose text the next key replaces.
    key Tab
    key Tab
    wait_state text_focus=1 search_focus=0
    xdotool type --window "$wid" --delay 15 7
    sleep 0.3
    wait_state query_bytes=8 question_bytes=0
    grep '^cap: ' "$work/probe" | tail -n 1 | grep -q ' active=value_L' ||
      fail "the page's first field is not being edited"
    shot_if_kept keyboard_field
    key shift+Tab
    key shift+Tab
    wait_state search_focus=1
    # From the question box onwards: Ask, the theme switch, About.
    click question_box
    xdotool type --window "$wid" --delay 15 abc
    wait_state text_focus=1 question_bytes=3
    key Tab
    xdotool type --window "$wid" --delay 15 Z
    sleep 0.3
    wait_state text_focus=0 question_bytes=3
    key Tab
    key Tab
    key space
    wait_state about=1
    shot_if_kept keyboard_about
    key Escape
    wait_state about=0
    stop
    # "Find" switched with the keys: the answer still on the card says it
    # was for the earlier quantity, until Compute replaces it.
    start --open classical_physics/kinetic_energy
    wait_state page=cap:kinetic_energy
    for _ in $(seq 50); do
      grep '^cap: ' "$work/probe" | tail -n 1 | grep -q ' outcome=SOLVED ' && break
      sleep 0.1
    done
    key ctrl+k
    key Tab
    key Down
    sleep 0.3
    grep '^cap: ' "$work/probe" | tail -n 1 | grep -q ' earlier_note=' ||
      fail "no note over the answer for the earlier Find"
    shot_if_kept keyboard_find
    key Return
    sleep 0.5
    grep '^cap: ' "$work/probe" | tail -n 1 | grep -q ' earlier_note=' &&
      fail "the note stayed after Compute"
    stop
    ;;
  small_screen)
    # On a screen smaller than the window's size (TORVEN_TEST_SCREEN) the
    # window fits inside it, so the top bar's buttons can be used.
    start
    read -r sw sh <<<"$(xdotool getdisplaygeometry)"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    { [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$sw" ] &&
      [ $((Y + HEIGHT)) -le "$sh" ]; } ||
      fail "window at $X,$Y size ${WIDTH}x$HEIGHT on a ${sw}x$sh screen"
    shot_if_kept small_screen
    wait_state page=home dark=1
    click theme_button
    wait_state dark=0
    click about_button
    wait_state about=1
    stop
    ;;
  panel)
    # The side panel narrows with a very small window and gets its width back
    # when the window grows again, also a width chosen by dragging its edge.
    start
    wait_state page=home side=330
    xdotool windowsize "$wid" 300 200
    wait_state side=250
    xdotool windowsize "$wid" 1400 900
    wait_state side=330
    shot_if_kept panel_restored
    # The GUI layer takes a drag from the edge the pointer rests on.
    xdotool mousemove --window "$wid" 330 600
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    for x in 350 370 390 400; do xdotool mousemove --window "$wid" "$x" 600; sleep 0.1; done
    xdotool mouseup 1
    sleep 0.3
    dragged=$(last | sed -n 's/.* side=\([0-9]*\) .*/\1/p')
    [ "${dragged:-0}" -ge 380 ] && [ "${dragged:-0}" -le 420 ] || fail "dragged to $dragged, not about 400"
    xdotool windowsize "$wid" 320 240
    wait_state side=250
    xdotool windowsize "$wid" 1320 860
    wait_state "side=$dragged"
    stop
    ;;
  hostile)
    long=$(head -c 10000 /dev/zero | tr '\0' 'a')
    brackets="$(head -c 3000 /dev/zero | tr '\0' '(')x$(head -c 3000 /dev/zero | tr '\0' ')')"
    questions=("$long" $'\xff\xfe\xc3( invalid \xed\xa0\x80 bytes' '?!.,;:-()[]{}' "$brackets")
    [ -n "${ONLY_QUESTION:-}" ] && questions=("${questions[$ONLY_QUESTION]}")
    for question in "${questions[@]}"; do
      start --ask "$question"
      wait_state dark=1
      # The same text typed into both boxes, and asked again.
      key ctrl+k
      xdotool type --window "$wid" --delay 2 "${question:0:300}" 2>/dev/null
      click question_box
      xdotool type --window "$wid" --delay 2 "${question:0:300}" 2>/dev/null
      key Return
      sleep 0.3
      kill -0 "$pid" 2>/dev/null || fail "the program ended"
      # (Invalid UTF-8 cannot be typed; it came in with --ask.)
      if printf '%s' "$question" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1; then
        last | grep -q " query_bytes=[1-9]" || fail "nothing was typed into the search box"
      fi
      expect_fast_frames
      stop
    done
    ;;
  miss)
    # A question nothing reads, asked while the page is scrolled down to its
    # figures: the view goes back to the top, where the "Not read" card is,
    # rather than leaving the earlier answer alone under the new question.
    start --open classical_physics/centripetal_force
    wait_state page=cap:centripetal_force miss=0
    for _ in $(seq 100); do
      grep -q "cap: key=centripetal_force .*outcome=SOLVED" "$work/probe" && break
      sleep 0.1
    done
    sleep 1.5  # the figures, which make the page tall enough to scroll
    xdotool mousemove --window "$wid" 900 600
    for _ in $(seq 40); do
      xdotool click --window "$wid" 5
      sleep 0.03
      scrolled=$(grep '^probe: ' "$work/probe" | tail -n 1 | sed -n 's/.* scroll=\([0-9]*\).*/\1/p')
      [ "${scrolled:-0}" -gt 300 ] && break
    done
    sleep 0.3
    scrolled=$(grep '^probe: ' "$work/probe" | tail -n 1 | sed -n 's/.* scroll=\([0-9]*\).*/\1/p')
    [ "${scrolled:-0}" -gt 100 ] || fail "the page did not scroll down (scroll=${scrolled:-none})"
    shot_if_kept miss_scrolled
    click question_box
    xdotool type --window "$wid" --delay 10 "How tall is a giraffe?"
    key Return
    wait_state miss=1 scroll=0 page=cap:centripetal_force
    sleep 0.3
    shot_if_kept miss_top
    # The "Not read" card's card fill at the top of the page.
    expect_pixel 1200 100 1D1C25 "Not read card at the top"
    # A closest capability opened from the card: the card and the question
    # box are cleared, so the worked example's answer does not sit under
    # the question as if it answered it.
    click first_closest
    wait_state miss=0 question_bytes=0
    last | grep -q " page=cap:" || fail "no capability page opened from the closest link"
    sleep 0.5
    shot_if_kept miss_closest
    stop
    ;;
  *)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac

# The program writes no files.
expect_no_files_written

[ "$failures" = 0 ] || exit 1
echo "PASS: $scenario"
