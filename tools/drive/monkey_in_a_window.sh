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
# unless named), named by the peak, the minute and the gesture, and one every EVERY gestures when that is set (needs
# ImageMagick's convert).
#
# With LOGS naming a folder, each run's log of the game is kept there (run1.log, run2.log, ...), where it is otherwise
# removed with the scratch folder.
#
# START=new begins from a new game (no save: the title's "New Game") in place of the late player; VELMORA_SERVER
# (ws://HOST:PORT) names a server for the game to play on in place of the one inside it. A run that ends otherwise
# than by the game's own quitting (a signal, a failed status) and each address or undefined-behaviour report that the
# game printed (the sanitize build's, BUILD=build/sanitize/bin) are counted at the end, and the script then fails.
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
logs=${LOGS:-$work}
mkdir -p "$logs"
rm -f "$logs"/run*.log

# The late player, written to a data folder of its own as the game writes it; a new game begins with an empty one.
mkdir -p "$work/data"
if [ "${START:-late_game}" != new ]; then
  echo "run 1" |
    "$build/velmora-drive" --data-dir "$work/data" --save "tests/journeys/saves/${START:-late_game}.json" > /dev/null
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

open_display

runs=0
peak=0
gestures=0
faults=0
start() {
  runs=$((runs + 1))
  "$velmora" --data-dir "$work/data" ${renderer:+--renderer "$renderer"} ${VELMORA_SERVER:+--server "$VELMORA_SERVER"} \
    --frame-stats > "$logs/run$runs.log" 2>&1 &
  game=$!
  find_window "$logs/run$runs.log"
}
# The game's peak so far, in megabytes, and when it came: the run, the minutes since the first began and the gesture.
measure() {
  # A game that has just ended and is not yet waited for has a status without its memory.
  now=$(awk '/VmHWM/ {kb = $2} END {print int(kb / 1024)}' "/proc/$game/status" 2>/dev/null || echo 0)
  [ "$now" -gt "$peak" ] || return 0
  peak=$now
  peak_run=$runs
  peak_minute=$((($(date +%s) - begun) / 60))
  peak_gesture=$gestures
  [ "$peak" -le "${HIGHS:-125}" ] || picture "peak-$peak-minute-$peak_minute-gesture-$peak_gesture" || true
}
# Waits for the game that has ended, and counts it as a fault when it ended otherwise than by quitting.
ended() {
  status=0
  wait "$game" || status=$?
  [ "$status" -eq 0 ] && return 0
  faults=$((faults + 1))
  echo "$tool: run $runs ended with status $status after $gestures gestures; its log's end:" >&2
  tail -n 40 "$logs/run$runs.log" >&2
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
    ended
    start
  fi
  [ -z "${EVERY:-}" ] || [ $((gestures % EVERY)) -ne 0 ] || picture "run-$runs-gesture-$gestures" || true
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
  ended
  start
  sleep 5
fi
ticks() { awk '{print $14 + $15}' "/proc/$game/stat" 2>/dev/null || echo 0; }
sleep 2
# The screen that stands still, kept with the others.
picture "still-at-the-end" || true
before=$(ticks)
sleep 10
after=$(ticks)
settled=$(awk '/VmRSS/ {kb = $2} END {print int(kb / 1024)}' "/proc/$game/status" 2>/dev/null || echo 0)
still=$(awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", ticks * 100 / hz / 10 }')
measure
kill -TERM "$game" 2>/dev/null || true
for _ in $(seq 1 30); do kill -0 "$game" 2>/dev/null || break; sleep 1; done
# Closed as a desktop closes it, the game quits of itself.
ended
game=
for run in $(seq 1 "$runs"); do
  echo "Run $run:"
  sed -n '/^Frames with/,$p' "$logs/run$run.log"
done
echo "$gestures gestures in $minutes minutes over $runs runs; the game's peak resident memory was $peak MB."
echo "The peak came in run ${peak_run:-1}, ${peak_minute:-0} minutes in, after ${peak_gesture:-0} gestures."
echo "Left still at the end: $settled MB resident, $still% of a core over ten seconds."
reports=$(cat "$logs"/run*.log | grep -c 'ERROR: AddressSanitizer\|runtime error:' || true)
if [ "$reports" -gt 0 ]; then
  echo "$tool: the game's checks reported:" >&2
  grep -h -A 30 'ERROR: AddressSanitizer\|runtime error:' "$logs"/run*.log >&2
fi
[ "$faults" -eq 0 ] && [ "$reports" -eq 0 ] ||
  { echo "$tool: $faults runs ended in a fault and the checks reported $reports times" >&2; exit 1; }
