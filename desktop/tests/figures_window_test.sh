#!/usr/bin/env bash
# The figures of a capability page in a real window on a virtual display:
# after Compute the page shows its figures as images with the chart's colours,
# and switching the theme redraws them with the dark theme's lighter greys.
#   figures_window_test.sh <program>
# Runs itself under xvfb-run when no display is set; every wait is bounded
# and the program is killed when the script ends.
set -uo pipefail

program=$1

# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

# The grid's last state line.
last_figures() { grep '^figures: ' "$work/probe" | tail -n 1; }
# The texture ids of the images on screen, in order.
textures() { last_figures | grep -o 'img=[0-9a-z]*' | sed 's/img=//' | tr '\n' ' '; }

# Whether the grid shows, within $2 tenths of a second, at least two images
# whose texture ids differ from $1.
new_images_within() {
  local now
  for _ in $(seq "$2"); do
    now=$(textures)
    if [ "$now" != "$1" ] && [ "$(echo "$now" | wc -w)" -ge 2 ] && ! echo "$now" | grep -q none; then
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  return 1
}

# Waits until the grid shows at least two images whose texture ids differ
# from $1.
wait_new_images() {
  new_images_within "$1" 150 || fail "no new figure images (before: '$1', now: '$(textures)')"
}

# Pixels of the first image on screen that are within 4% of a colour, per
# ten thousand.
image_share() {
  local rect x y w h
  rect=$(last_figures | grep -o 'img=[0-9]*:[0-9,]*' | head -1 | cut -d: -f2)
  IFS=, read -r x y w h <<<"$rect"
  [ -n "${h:-}" ] || { echo 0; return; }
  /usr/bin/convert "$work/out/shot.png" -crop "${w}x${h}+${x}+${y}" +repage -fuzz 4% \
    -fill '#000000' +opaque "$1" -fill '#ffffff' -opaque "$1" \
    -format '%[fx:int(mean*10000)]' info: 2>/dev/null
}

# Scrolls the page down until the first image lies wholly inside the window.
show_images() {
  local rect x y w h
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  for _ in $(seq 20); do
    rect=$(last_figures | grep -o 'img=[0-9]*:[0-9,]*' | head -1 | cut -d: -f2)
    IFS=, read -r x y w h <<<"$rect"
    [ -n "${h:-}" ] && [ $((y + h)) -lt $((HEIGHT - 10)) ] && [ "$y" -gt 60 ] && return 0
    xdotool mousemove --window "$wid" $((WIDTH / 2 + 100)) $((HEIGHT / 2)) click 5
    sleep 0.2
  done
  fail "the figures never came into view ($(last_figures | cut -c1-200))"
  return 1
}

light_grey='#85828f' dark_grey='#b4b1bf' curve='#e0306f'

start --open classical_physics/kinetic_energy --theme light
wait_state key=kinetic_energy request=1 busy=0 outcome=SOLVED
wait_new_images ""
first=$(textures)

# Compute again: the answer's new figures arrive as new textures.
read -r cx cy <<<"$(field compute | tr ',' ' ')"
if [ -n "${cx:-}" ]; then
  # A click that a badly loaded machine delivered before the page could see
  # it is given again (the clicks themselves are the window test's concern),
  # and so is a computation whose figures a loaded machine left out: figures
  # are drawn within a time budget.
  for _ in 1 2 3; do
    request=$(last | grep -o ' request=[0-9]*' | cut -d= -f2)
    for _ in 1 2 3; do
      xdotool mousemove --window "$wid" "$cx" "$cy" click 1
      for _ in $(seq 30); do
        [ "$(last | grep -o ' request=[0-9]*' | cut -d= -f2)" != "$request" ] && break
        sleep 0.1
      done
      [ "$(last | grep -o ' request=[0-9]*' | cut -d= -f2)" != "$request" ] && break
    done
    wait_state busy=0 outcome=SOLVED
    new_images_within "$first" 100 && break
  done
  wait_new_images "$first"
else
  fail "no Compute button"
fi
show_images
sleep 0.3
shot light
before=$(textures)
dark=$(image_share "$dark_grey")
light=$(image_share "$light_grey")
pink=$(image_share "$curve")
[ "$light" -ge 30 ] && [ "$light" -gt "$dark" ] ||
  fail "light figure: $light of $light_grey against $dark of $dark_grey (per 10000)"
[ "$pink" -ge 20 ] || fail "light figure: $pink of the curve's $curve (per 10000)"

# Switch the theme: the same figures come back drawn for the dark theme.
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove --window "$wid" $((WIDTH - 110)) 20 click 1
wait_new_images "$before"
xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT / 2))
sleep 0.5
show_images
shot dark
dark=$(image_share "$dark_grey")
light=$(image_share "$light_grey")
pink=$(image_share "$curve")
[ "$dark" -ge 30 ] && [ "$dark" -gt $((3 * light)) ] ||
  fail "dark figure: $dark of $dark_grey against $light of $light_grey (per 10000)"
[ "$pink" -ge 20 ] || fail "dark figure: $pink of the curve's $curve (per 10000)"
grep -q '^probe: .* dark=1 ' "$work/probe" ||
  fail "the window never reported the dark theme"

# Twice in quick succession, to light and back to dark: whichever redraws
# land and in whatever order, the figures end in the dark theme's colours.
lines=$(wc -l <"$work/probe")
xdotool mousemove --window "$wid" $((WIDTH - 110)) 20 click 1 sleep 0.1 click 1
# A loaded machine may take a while to report it: wait up to 10 s.
for _ in $(seq 50); do
  tail -n +"$lines" "$work/probe" | grep -q '^probe: .* dark=0 ' && break
  sleep 0.2
done
tail -n +"$lines" "$work/probe" | grep -q '^probe: .* dark=0 ' || fail "the first of the two switches was lost"
for _ in $(seq 50); do
  grep '^probe: ' "$work/probe" | tail -n 1 | grep -q ' dark=1 ' && break
  sleep 0.2
done
xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT / 2))
sleep 0.3
show_images
shot twice
grep '^probe: ' "$work/probe" | tail -n 1 | grep -q ' dark=1 ' || fail "the theme is not dark after two more switches"
dark=$(image_share "$dark_grey")
light=$(image_share "$light_grey")
[ "$dark" -ge 30 ] && [ "$dark" -gt $((3 * light)) ] ||
  fail "after two more switches: $dark of $dark_grey against $light of $light_grey (per 10000)"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
stop

expect_no_files_written

[ "$failures" = 0 ] || exit 1
echo "PASS"
