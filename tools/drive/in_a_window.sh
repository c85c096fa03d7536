# What the scripts that play the game in a real window share; they source it from the project's folder, with `tool`
# set to their own name. It checks for the X tools, builds the release game and the driver with JOBS parallel jobs (3
# by default, so as not to take every core) unless BUILD names the folder of programs to play instead (as
# build/sanitize/bin), makes a scratch folder `work`, picks a display that no other is using
# (two games on one would tap each other's windows) and, on leaving, stops the game and the display that the script
# started (`game`, `screen`) and removes the folder.
for needed in Xvfb xdotool; do
  command -v "$needed" > /dev/null || { echo "$tool: $needed is missing (make packages installs it)" >&2; exit 1; }
done
if [ -z "${BUILD:-}" ]; then
  cmake --preset release > /dev/null
  cmake --build --preset release -j "${JOBS:-3}" --target velmora velmora-drive > /dev/null
fi
build=${BUILD:-build/release/bin}
work=$(mktemp -d)
number=$((170 + $$ % 100))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
display=:$number
game=
screen=
finish() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  [ -z "$screen" ] || kill "$screen" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
trap "exit 1" INT TERM

# Starts the virtual display, 1000x1500, room for the game's window at either of its shapes.
open_display() {
  Xvfb "$display" -screen 0 1000x1500x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
  screen=$!
  export DISPLAY="$display"
  # Under load the display may take more than a moment to listen.
  for _ in $(seq 1 20); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.5; done
  sleep 1
}

# Waits for the window of the game just started (`game`), and sets its top left (X, Y) and size; where none opens in
# a minute, shows the game's log (the file named) and stops.
find_window() {
  window=
  for _ in $(seq 1 60); do
    window=$(xdotool search --pid "$game" --name '^Velmora$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 1
  done
  [ -n "$window" ] || { cat "$1" >&2; echo "$tool: no window opened" >&2; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# A tap at a point of the window, then a wait of the seconds named (three unless named).
tap() {
  xdotool mousemove --sync $((X + $1)) $((Y + $2)) mousedown 1 sleep 0.1 mouseup 1 > /dev/null 2>&1
  sleep "${3:-3}"
}

# With PICTURES naming a folder, a picture of the screen kept there under the renderer's name and the one given.
picture() {
  [ -z "${PICTURES:-}" ] || xwd -root -silent | convert xwd:- "$PICTURES/${renderer:-chosen}-$1.png"
}

# The share of one core that the game takes over SECONDS (ten unless named; STILL seconds, when set, for a short run).
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
still() {
  seconds=${STILL:-${1:-10}}
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v seconds="$seconds" \
    'BEGIN { printf "%.1f%%", ticks * 100 / hz / seconds }'
}

# The middle of the first element whose path ends so, as "x y", in what the driver saw on the way (`$work/way.txt`).
middle() {
  awk -v path="$1" '$0 ~ path " \\[" { sub(/.*\[/, ""); split($0, at, /[, x\]]/); print int(at[1] + at[3] / 2), int(at[2] + at[4] / 2); exit }' "$work/way.txt"
}

# The late player's way to the play modes' list, back in the kingdom with the day's greetings done: the first lines of
# a way for the driver (`$work/way.drive`).
way_to_the_play_modes() {
  cat << EOF
allow We stopped blocking player
wait "Continue" 20
include $PWD/tests/journeys/back_in_the_kingdom.drive
tap playModesButton
wait "Play Modes"
run 1
look
EOF
}

# Plays the way (`$work/way.drive`) with the driver from the late player's save at the window's size, which leaves
# the save and settings that the window's game starts from in `$work/data` and what the driver saw in `$work/way.txt`,
# and sets where it saw the play modes' button and the story's (`play_modes`, `story`).
drive_the_way() {
  "$build/velmora-drive" --data-dir "$work/data" --save tests/journeys/saves/late_game.json --size 750x1334 \
    "$work/way.drive" > "$work/way.txt" 2>&1 || { cat "$work/way.txt" >&2; exit 1; }
  play_modes=$(middle "hud/playModesButton")
  story=$(middle "story/page/actionButton/details/GreenButton/label")
  [ -n "$play_modes" ] && [ -n "$story" ] || { cat "$work/way.txt" >&2; echo "$tool: the way is not seen" >&2; exit 1; }
}

# Stops the game and prints its frames by scene (`--frame-stats`).
close_game() {
  kill -TERM "$game"
  wait "$game" || true
  game=
  sed -n '/^Frames with/,$p' "$work/game.log"
}
