#!/bin/sh
# The processor time and the frames that the game takes on screens left still over the late player's kingdom, in a
# real window on a virtual X display: the session's offer as the game opens, the kingdom once it is closed, a hero's
# card from the training grounds' army, the live events, and the castle's lesson as a player fresh from the prologue
# meets it. Each is left alone for twenty seconds once it has settled; then the game is closed and its frames by
# scene printed (`--frame-stats`), the frames of opening and closing each screen among them. The mouse (xdotool) goes
# from one to the next, and the Escape key goes back. Needs Xvfb, xdotool and jq (packages xvfb, xdotool, jq).
#
#   tools/drive/screens_over_the_kingdom_in_a_window.sh [RENDERER]     (software by default; VELMORA names another game)
#
# With PICTURES=FOLDER, a picture of each screen is kept there as it is measured (needs ImageMagick's convert).
#
# It builds the release game first with JOBS parallel jobs (3 by default).
set -eu
cd "$(dirname "$0")/../.."
renderer=${1:-software}
tool=screens_over_the_kingdom_in_a_window
. tools/drive/in_a_window.sh
velmora=${VELMORA:-$build/velmora}

# The way through the screens, for the driver to see where their buttons stand at the window's size.
cat > "$work/way.drive" << EOF
allow We stopped blocking player
wait "Continue" 20
include $PWD/tests/journeys/back_in_the_kingdom.drive
run 1
look
tap training_grounds/button
wait "Training Grounds Lv. 1"
run 1
look
tap "Thane Goldbeard"
run 0.3
tap "Upgrade"
wait characterCard/window
EOF
"$build/velmora-drive" --data-dir "$work/data" --save tests/journeys/saves/late_game.json --size 750x1334 \
  "$work/way.drive" > "$work/way.txt" 2>&1 || { cat "$work/way.txt" >&2; exit 1; }
training=$(middle "land/training_grounds/button")
hero=$(middle "AllHeroesRow/c0/sortingInfo/nameText")
upgrade=$(middle "AllHeroesRow/c0/heroInfoButton/Row/infoText")
events=$(middle "hud/liveEventsBubble")
[ -n "$training" ] && [ -n "$hero" ] && [ -n "$upgrade" ] && [ -n "$events" ] ||
  { cat "$work/way.txt" >&2; echo "$tool: the way is not seen" >&2; exit 1; }

# A player fresh from the prologue who has not met the castle's lesson, at the title.
jq -c ".playerData.sagaProgressDatas[].completedTutorialsId -= [29]" tests/journeys/saves/castle_ready.json \
  > "$work/castle.json"
printf 'wait "Continue" 20\nlook\n' > "$work/title.drive"
"$build/velmora-drive" --data-dir "$work/lesson" --save "$work/castle.json" --size 750x1334 \
  "$work/title.drive" > "$work/title.txt" 2>&1 || { cat "$work/title.txt" >&2; exit 1; }
continue=$(awk '/"Continue" .* \[/ { sub(/.*\[/, ""); split($0, at, /[, x\]]/); print int(at[1] + at[3] / 2), int(at[2] + at[4] / 2); exit }' "$work/title.txt")

open_display

open_game() {
  "$velmora" --data-dir "$1" --renderer "$renderer" --frame-stats > "$work/game.log" 2>&1 &
  game=$!
  find_window "$work/game.log"
}

back() {
  xdotool mousemove --sync $((X + 375)) $((Y + 667)) key Escape > /dev/null 2>&1
  sleep "${1:-3}"
}

# The late player's game opens on the kingdom, with the offer of the session over it.
open_game "$work/data"
sleep 15
picture offer
offer=$(still 20)
tap 706 300 5
picture kingdom
kingdom=$(still 20)
# shellcheck disable=SC2086
tap $training 3
# shellcheck disable=SC2086
tap $hero 1
# shellcheck disable=SC2086
tap $upgrade 5
picture card
card=$(still 20)
back 2
back 3
# shellcheck disable=SC2086
tap $events 5
picture events
live=$(still 20)
close_game
open_game "$work/lesson"
sleep 10
# shellcheck disable=SC2086
tap $continue 20
picture lesson
lesson=$(still 20)
close_game
echo "$renderer renderer: the offer over the kingdom $offer, the kingdom $kingdom, the hero's card $card," \
  "the live events $live, the castle's lesson $lesson of a core"
