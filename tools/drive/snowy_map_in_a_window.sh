#!/bin/sh
# A stage's map in falling snow, in a real window on a virtual X display (Xvfb): the late player's Snow Pass (the
# fourth stage of the Iron and Ice episode, on Normal, won before), reached by taps from the kingdom as a player goes
# there (the mouse, xdotool). With each renderer named (the software one by default), the game is opened twice: once
# to leave the party still on the map, auto-explore off, and take the processor time that it uses over ten seconds;
# once to walk the party back and forth across the map for twenty seconds. It prints both and each game's frames by
# scene (`--frame-stats`), the map's among them (`ExploreScene`). Needs Xvfb and xdotool (packages xvfb, xdotool).
#
#   tools/drive/snowy_map_in_a_window.sh [RENDERER...]      (VELMORA names another game)
#
# With PICTURES=FOLDER, pictures of the way and of the map are kept there (needs ImageMagick's convert).
#
# It builds the release game first with JOBS parallel jobs (3 by default).
set -eu
cd "$(dirname "$0")/../.."
[ $# -gt 0 ] || set -- software
tool=snowy_map_in_a_window
. tools/drive/in_a_window.sh
velmora=${VELMORA:-$build/velmora}

# The way there, as the driver sees it at the window's size: the kingdom's greetings done, the story's episode map,
# the difficulty turned to Normal, the stage's popup, the party's choice and the map. There auto-explore, which is on,
# is turned off, which the game keeps for the next stage, and the stage is left; the difficulty is turned back as it
# was. The window's game starts from the save and settings that this leaves.
{ way_to_the_play_modes; cat << EOF
tap story/page/actionButton/details/GreenButton/label
wait stage4/button
tap pickerButton
run 1
look
tap normal
run 2
tap stage4/button
wait "Stage 4-4"
wait "Explore"
run 1
look
tap "Explore"
wait "Start!"
run 1
look
tap "Start!"
wait ExploreScene 20
wait "Stage 4-4: The Snow Pass"
tap autoButton
wait "Auto: Off"
tap "Abandon"
tap abandonPopup/window/Row/RedButton
wait stage4/button 20
run 1
tap pickerButton
run 1
tap brutal
run 2
EOF
} > "$work/way.drive"
drive_the_way
# Where the driver saw the way's buttons. The stage is taken where the map shows it as the difficulty is chosen: a
# window's map stays there, where the driver's may have scrolled on by the next look.
picker=$(middle "SagaDifficultyPickerView/buttonContainer/pickerButton")
normal=$(middle "/normal")
stage=$(middle "nodes/stage4/button")
explore=$(middle "stageInfoPopup/window/Column/Row/Column/exploreButton")
start=$(middle "partyMgmt/window/Column/doneButton")
for place in "$picker" "$normal" "$stage" "$explore" "$start"; do
  [ -n "$place" ] || { cat "$work/way.txt" >&2; echo "snowy_map_in_a_window: the way is not seen" >&2; exit 1; }
done

open_display

# Opens the late player's game, sets the window's top left (X, Y) and size, and goes to the map, where the party
# stands still.
to_the_map() {
  rm -rf "$work/run"
  cp -r "$work/data" "$work/run"
  "$velmora" --data-dir "$work/run" --renderer "$renderer" --frame-stats > "$work/game.log" 2>&1 &
  game=$!
  find_window "$work/game.log"
  sleep 15
  picture 1-opened
  # The offer of the session, closed.
  tap 706 300 5
  picture 2-kingdom
  tap $play_modes 3
  tap $story 8
  picture 3-episode
  tap $picker 2
  tap $normal 4
  tap $stage 3
  picture 4-stage
  tap $explore 4
  picture 5-party
  tap $start 15
  # The commander's word on arriving, tapped away.
  tap 450 1130 3
}

for renderer in "$@"; do
  to_the_map
  picture still
  still=$(still)
  echo "$renderer renderer, the party still on the snowy map: $still of a core"
  close_game
  to_the_map
  # Back and forth along the lit ground at the start of the pass, a few tiles each way.
  for _ in 1 2 3 4 5; do
    tap 680 600 2
    tap 420 640 2
  done
  picture walking
  echo "$renderer renderer, the party walking on the snowy map for twenty seconds:"
  close_game
done
