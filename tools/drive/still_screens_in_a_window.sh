#!/bin/sh
# The processor time that the game takes on a still screen, in a real window on a virtual X display (Xvfb): the
# title, the late player's kingdom and the episode map of the last episode, each left alone for ten seconds once it
# has settled, with each renderer named (the software one and OpenGL by default; on a machine without a GPU OpenGL is
# a software driver). The mouse (xdotool) goes from one to the next. Needs Xvfb and xdotool (packages xvfb, xdotool).
#
#   tools/drive/still_screens_in_a_window.sh [RENDERER...]      (VELMORA names another game)
#
# With PICTURES=FOLDER, a picture of each screen is kept there as it is measured (needs ImageMagick's convert).
#
# It builds the release game first with JOBS parallel jobs (3 by default).
set -eu
cd "$(dirname "$0")/../.."
[ $# -gt 0 ] || set -- software opengl
tool=still_screens_in_a_window
. tools/drive/in_a_window.sh
velmora=${VELMORA:-$build/velmora}

# The late player, back in the kingdom with the day's greetings done, as the driver leaves the save; where the driver
# sees the buttons on the way, at the window's size.
way_to_the_play_modes > "$work/way.drive"
drive_the_way

open_display

# Opens the game on a data folder, and sets the window's top left (X, Y) and size.
open_game() {
  "$velmora" --data-dir "$1" --renderer "$renderer" --frame-stats > "$work/game.log" 2>&1 &
  game=$!
  find_window "$work/game.log"
}

for renderer in "$@"; do
  # The title, as a new player first sees it.
  open_game "$work/new"
  sleep 15
  picture title
  title=$(still)
  close_game
  rm -rf "$work/new"
  # The late player's game opens on the kingdom, with the offer of the session, which is closed.
  cp -r "$work/data" "$work/run"
  open_game "$work/run"
  sleep 15
  tap 706 300 5
  picture kingdom
  kingdom=$(still)
  tap $play_modes 3
  tap $story 12
  picture map
  map=$(still)
  close_game
  rm -rf "$work/run"
  echo "$renderer renderer: the title $title, the kingdom $kingdom, the episode map $map of a core"
done
