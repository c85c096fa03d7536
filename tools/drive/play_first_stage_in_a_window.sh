#!/bin/sh
# Plays the first stage as a player does: `make play` opens the game in a real window on a virtual X display, and the
# mouse (xdotool) fights the old guard's battle, chooses a hero, walks the first stage's map, fights the scouts, saves the harvest and leaves. The
# game is then closed as a desktop closes it, and the driver checks from the save that the stage was won with its
# three stars. It prints the game's frames by scene, as `--frame-stats` gives them. Needs Xvfb, xdotool and xwd
# (packages xvfb, xdotool, x11-apps).
#
#   tools/drive/play_first_stage_in_a_window.sh [FOLDER]   pictures of the way are kept in FOLDER when one is named
#
# With VELMORA_SERVER=ws://HOST:PORT the game plays on that server instead of the one inside it; that server keeps
# today's clock (no --now), as the game checks its own clock against the server's and asks for it to be set otherwise. With BUILD naming a
# folder of programs (as build/sanitize/bin), its game and driver play, and nothing is built.
#
# With GAME_CORES and DISPLAY_CORES naming cores as taskset names them (as 10-13 and 14), the game runs on the first,
# and the X server and this script's own looking and tapping on the second: the game's frames then share their cores
# with nothing of the display's, as the benchmark's share theirs with nothing.
set -eu
cd "$(dirname "$0")/../.."
pictures=${1:-}
for tool in Xvfb xdotool xwd; do
  command -v "$tool" > /dev/null || { echo "play_first_stage_in_a_window: $tool is missing (make packages installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
on_game_cores=
if [ -n "${GAME_CORES:-}" ] && [ -n "${DISPLAY_CORES:-}" ]; then
  taskset -pc "$DISPLAY_CORES" $$ > /dev/null
  on_game_cores="taskset -c $GAME_CORES"
fi
if [ -n "${VELMORA_SERVER:-}" ]; then
  mkdir -p "$work/data/velmora"
  printf '{"server": "%s"}\n' "$VELMORA_SERVER" > "$work/data/velmora/settings.json"
fi
# A display that no other is using: two games on one would tap each other's windows.
number=$((70 + $$ % 100))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
display=:$number
game=
player=
screen=

finish() {
  [ -z "$player" ] || kill "$player" 2>/dev/null || true
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  [ -z "$screen" ] || kill "$screen" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
trap "exit 1" INT TERM

fail() {
  echo "play_first_stage_in_a_window: $*" >&2
  [ -z "$pictures" ] || picture failed
  exit 1
}

# The window's top left on the screen, in pixels; the game is drawn 1:1 in reference units on this display.
left=0
top=0

# A point in reference units from the window's top left, as the driver counts.
tap() {
  x=$((left + ${1%.*}))
  y=$((top + ${2%.*}))
  # A move with --sync waits for the pointer to move, which it does not where it already stands.
  [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$x y:$y" ] || xdotool mousemove --sync "$x" "$y"
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep "${3:-2}"
}

# The screen's picture: a header of big-endian words (its size, bits per pixel, bytes per line, colour count), a colour
# map, then rows of blue, green and red.
snap() {
  xwd -root -silent > "$work/screen.xwd" 2>/dev/null
  word() { od -An -tu1 -j $(($1 * 4)) -N4 "$work/screen.xwd" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}'; }
  rows=$(($(word 0) + $(word 19) * 12))
  line=$(word 12)
  step=$(($(word 11) / 8))
}

# A slide of the finger from the middle of the window by so many reference units, held still before it lifts so that
# the map does not take it for a tap.
drag() {
  x=$((left + 375))
  y=$((top + 667))
  xdotool mousemove --sync "$x" "$y" mousedown 1
  for part in 1 2 3 4 5 6 7 8 9 10 11 12; do
    sleep 0.03
    xdotool mousemove --sync $((x + $1 * part / 12)) $((y + $2 * part / 12))
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 1
}

# The red, green and blue of one pixel of the window in the last picture.
seen() {
  od -An -tu1 -j $((rows + (top + $2) * line + (left + $1) * step)) -N3 "$work/screen.xwd" | awk '{print $3, $2, $1}'
}

# The same, in a picture taken now.
pixel() {
  snap
  seen "$1" "$2"
}

# Whether a pixel of the window is, within a little, of this colour.
looks() {
  pixel "$1" "$2" | awk -v r="$3" -v g="$4" -v b="$5" \
    '{d = ($1 - r) ^ 2 + ($2 - g) ^ 2 + ($3 - b) ^ 2; exit !(d < 1600)}'
}

# Waits until a pixel of the window is of this colour, for at most that many seconds.
wait_for() {
  tries=$(($6 * 2))
  while ! looks "$1" "$2" "$3" "$4" "$5"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.5
  done
}

# The battle's green DEFEND button: our hero waits for an order.
our_turn() { looks 520 1240 166 222 123; }

picture() {
  mkdir -p "$pictures"
  xwd -root -silent > "$pictures/$1.xwd"
}

Xvfb "$display" -screen 0 1000x1500x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
screen=$!
# The game keeps its save in a folder of its own; the build's cache stays where it was.
# The game chooses its renderer itself: with no GPU, the software one.
export DISPLAY="$display" XDG_DATA_HOME="$work/data"
sleep 1
if [ -n "${BUILD:-}" ]; then
  $on_game_cores "$BUILD/velmora" --frame-stats > "$work/play.log" 2>&1 &
else
  $on_game_cores make play PLAY_ARGS=--frame-stats > "$work/play.log" 2>&1 &
fi
game=$!

# The build may take a while on a fresh clone; the window comes after it.
window=
for _ in $(seq 1 1800); do
  window=$(xdotool search --name '^Velmora$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || { cat "$work/play.log" >&2; fail "the game ended before its window opened"; }
  sleep 1
done
[ -n "$window" ] || fail "no window opened"
player=$(xdotool getwindowpid "$window")
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X
top=$Y
[ "$WIDTH" = 750 ] && [ "$HEIGHT" = 1334 ] || fail "the window is ${WIDTH}x$HEIGHT, not 750x1334"
sleep 4
[ -z "$pictures" ] || picture title

# A new game: the old guard's battle in the burning village, by the taps its lesson asks for: the advisor's two lines,
# Tam's step to the lit hex, the archer's shot at the raider, the bandit's blessing on Tam and Tam's blow, dealt by a
# tap on the dragon's body: his hex lies behind Tam's helmet, whose figure takes a tap there.
wait_for 300 1120 113 197 62 60 || fail "no title"
tap 375 1141 1
wait_for 611 1257 236 214 166 60 || fail "the old guard's battle did not begin"
tap 611 1257 1.5
tap 611 1257 1.5
sleep 2
for point in "390 775" "572 648" "375 761" "372 575"; do
  tap $point 4
done
[ -z "$pictures" ] || picture first_battle
# Once the village's story is told, Wren is chosen.
wait_for 300 1115 168 224 124 120 || fail "no hero to choose"
sleep 1
tap 375 1144 1
# The episode map, once it is there: the first stage, explored.
for _ in $(seq 1 30); do
  tap 247 959 1
  wait_for 110 1044 163 221 122 3 && break
done
looks 110 1044 163 221 122 || fail "the first stage's popup did not open"
sleep 1
tap 221 1099 1
# Its story, skipped, then along the road, through the fog, over the bridge, to the scouts.
wait_for 600 1245 149 154 185 30 || fail "the stage's story was not told"
tap 622 1265 3
# The camera follows the party until the map is dragged; dragged once, the tiles stay where they are on the screen.
drag -275 0
for point in "375 667" "657 667" "657 1090" "375 526" "375 949" "375 808"; do
  tap $point 2.5
done
[ -z "$pictures" ] || picture scouts
# Before the fight, the two sides stand face to face.
wait_for 520 1100 112 196 62 30 || fail "the scouts offered no fight"
tap 590 1128 1
# Where the board is lit in a colour, within a little: the middle of a red hex of an enemy in reach ("red"), or the
# topmost point of the blue hexes in reach ("blue"), in reference units; nothing when none is lit. A red hex is the
# densest patch of red over more than one line: an enemy's health bar is of the same red, but only a thin line of it.
lit() {
  tail -c +$((rows + (top + 150) * line + 1)) "$work/screen.xwd" | head -c $((1000 * line)) |
    od -An -v -tu1 -w"$line" | awk -v kind="$1" -v left="$left" -v step="$step" '
      NR % 8 != 0 { next }
      {
        y = NR - 1 + 150
        for (x = 20; x < 730; x += 8) {
          i = (left + x) * step + 1
          b = $i; g = $(i + 1); r = $(i + 2)
          if (kind == "red" && r > 200 && g > 100 && g < 150 && b > 70 && b < 115) { px[n] = x; py[n] = y; n++ }
          if (kind == "blue" && r > 128 && r < 152 && g > 201 && g < 225 && b > 209 && b < 233 && !n) { bx = x; by = y; n = 1 }
        }
      }
      END {
        if (kind == "red") {
          best = 0
          for (i = 0; i < n; i++) {
            near = 0
            rows = 0
            for (j = 0; j < n; j++) {
              if ((px[j] - px[i]) ^ 2 + (py[j] - py[i]) ^ 2 > 1600) continue
              near++
              if (py[j] != py[i]) rows = 1
            }
            if (rows && near > best) { best = near; bx = px[i]; by = py[i] }
          }
          if (best >= 4) print bx, by
        }
        if (kind == "blue" && n) print bx, by + 20
      }'
}

# The fight: at each order, a shot at an enemy in reach (its hex is lit red), else a step to the far edge of the lit
# hexes, towards the enemies, else a defence, until the battle is over.
shots=0
orders=0
last_step=
while [ "$orders" -lt 30 ] && wait_for 520 1240 166 222 123 20; do
  # A slower build lights the hexes in reach a little after the order's button: an enemy in reach is looked for
  # over two seconds before the hero steps.
  target=
  for _ in 1 2 3 4; do
    sleep 0.5
    snap
    target=$(lit red)
    [ -z "$target" ] || break
  done
  [ "$orders" -ne 1 ] || [ -z "$pictures" ] || picture battle
  if [ -n "$target" ]; then
    tap $target 1
    shots=$((shots + 1))
  elif step_to=$(lit blue) && [ -n "$step_to" ] && [ "$step_to" != "$last_step" ]; then
    tap $step_to 1
    last_step=$step_to
  elif our_turn; then
    # Only while the order's button still stands: the battle may have ended while the board was looked at, and the
    # map's army button lies where the battle's DEFEND did.
    tap 615 1265 1
  fi
  orders=$((orders + 1))
done
[ "$shots" -gt 0 ] || fail "no shot was fired"
sleep 5
# Both fields of the harvest, and the fields' keeper has his say.
for point in "657 808" "657 667" "657 667" "657 244"; do
  tap $point 2.5
done
wait_for 600 1245 149 154 185 30 || fail "the fields' keeper said nothing"
tap 622 1265 3
# Out of the area to the north, the victory, and its rewards collected.
tap 375 244 2.5
tap 375 385 10
[ -z "$pictures" ] || picture victory
tap 375 1024 6
[ -z "$pictures" ] || picture home

# Closed as a desktop closes it: the game saves as it quits.
peak=$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$player/status")
kill -TERM "$player"
for _ in $(seq 1 30); do kill -0 "$game" 2>/dev/null || break; sleep 1; done
kill -0 "$game" 2>/dev/null && fail "the game did not quit"
game=
player=

# What was saved: the first stage won with all three of its stars.
if [ -z "${BUILD:-}" ]; then
  cmake --build --preset release --target velmora-drive > "$work/build.log" 2>&1 || { cat "$work/build.log" >&2; fail "no driver"; }
fi
"${BUILD:-build/release/bin}/velmora-drive" --data-dir "$work/data/velmora" <<'SCRIPT' || fail "the first stage was not won"
wait HomeScene/homeCanvas 20
expect /playerData/sagaProgressDatas/0/stageProgresses/0/starsFlags 7
SCRIPT
sed -n '/^Frames with/,$p' "$work/play.log"
[ "$shots" -eq 1 ] && shot_word=shot || shot_word=shots
echo "The first stage was won in a window, in $shots $shot_word; the game's peak resident memory was $peak MB."
