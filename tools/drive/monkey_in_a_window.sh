#!/bin/sh
# Random gestures in a real window, from a late player's save: the game opens on a virtual X display (Xvfb) and the
# mouse (xdotool) taps, drags and goes back at random for so many minutes, starting the game again whenever it quits.
# It prints the game's peak resident memory, the largest of its runs, when it came, and each run's frames by scene.
# Needs Xvfb and xdotool (packages xvfb, xdotool).
#
# At the end it leaves the game still for ten seconds and prints its resident memory then and the processor time it
# took over them.
#
# With PICTURES naming a folder, a picture of the screen is kept there at each new peak over HIGHS megabytes (125
# unless named), named by the peak, the minute and the gesture (needs ImageMagick's convert).
#
#   tools/drive/monkey_in_a_window.sh [MINUTES] [SEED] [RENDERER]
#
# 60 minutes by default, with the renderer that the game chooses unless one is named ("software", "opengl"); VELMORA
# names another game.
#
# It builds the release game first with JOBS parallel jobs (3 by default), so as not to take every core.
set -eu
cd "$(dirname "$0")/../.."
minutes=${1:-60}
seed=${2:-$$}
renderer=${3:-}
tool=monkey_in_a_window
. tools/drive/in_a_window.sh
velmora=${VELMORA:-$build/velmora}

# The late player, written to a data folder of its own as the game writes it.
echo "run 1" |
  "$build/velmora-drive" --data-dir "$work/data" --save tests/journeys/saves/late_game.json > /dev/null

open_display

runs=0
peak=0
gestures=0
start() {
  runs=$((runs + 1))
  "$velmora" --data-dir "$work/data" ${renderer:+--renderer "$renderer"} --frame-stats > "$work/run$runs.log" 2>&1 &
  game=$!
  find_window "$work/run$runs.log"
}
# The game's peak so far, in megabytes, and when it came: the run, the minutes since the first began and the gesture.
measure() {
  now=$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$game/status" 2>/dev/null || echo 0)
  [ "$now" -gt "$peak" ] || return 0
  peak=$now
  peak_run=$runs
  peak_minute=$((($(date +%s) - begun) / 60))
  peak_gesture=$gestures
  [ "$peak" -le "${HIGHS:-125}" ] || picture "peak-$peak-minute-$peak_minute-gesture-$peak_gesture" || true
}

begun=$(date +%s)
start
end=$((begun + minutes * 60))
random=$seed
# Sets `rolled` to a number below $1, from a small congruential generator, so that a seed plays the same gestures
# again.
roll() {
  random=$(((random * 1103515245 + 12345) % 2147483648))
  rolled=$((random / 65536 % $1))
}
while [ "$(date +%s)" -lt "$end" ]; do
  if ! kill -0 "$game" 2>/dev/null; then
    wait "$game" || true
    start
  fi
  roll "$WIDTH"
  x=$((X + rolled))
  roll "$HEIGHT"
  y=$((Y + rolled))
  roll 400
  dx=$((rolled - 200))
  roll 400
  dy=$((rolled - 200))
  roll 20
  case $rolled in
    0) xdotool key --window "$window" Escape ;;
    1 | 2) xdotool mousemove "$x" "$y" mousedown 1 sleep 0.2 mousemove_relative -- "$dx" "$dy" sleep 0.2 mouseup 1 ;;
    3) sleep 3 ;;
    *) xdotool mousemove "$x" "$y" mousedown 1 sleep 0.1 mouseup 1 ;;
  esac > /dev/null 2>&1 || true
  gestures=$((gestures + 1))
  measure
  sleep 0.4
done
measure
# Settled: the game left alone for ten seconds, its resident memory and processor time then.
if ! kill -0 "$game" 2>/dev/null; then
  wait "$game" || true
  start
  sleep 5
fi
ticks() { awk '{print $14 + $15}' "/proc/$game/stat" 2>/dev/null || echo 0; }
sleep 2
before=$(ticks)
sleep 10
after=$(ticks)
settled=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$game/status" 2>/dev/null || echo 0)
still=$(awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", ticks * 100 / hz / 10 }')
measure
kill -TERM "$game" 2>/dev/null || true
for _ in $(seq 1 30); do kill -0 "$game" 2>/dev/null || break; sleep 1; done
wait "$game" 2>/dev/null || true
game=
for run in $(seq 1 "$runs"); do
  echo "Run $run:"
  sed -n '/^Frames with/,$p' "$work/run$run.log"
done
echo "$gestures gestures in $minutes minutes over $runs runs; the game's peak resident memory was $peak MB."
echo "The peak came in run ${peak_run:-1}, ${peak_minute:-0} minutes in, after ${peak_gesture:-0} gestures."
echo "Left still at the end: $settled MB resident, $still% of a core over ten seconds."
