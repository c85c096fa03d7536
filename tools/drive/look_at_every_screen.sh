#!/bin/sh
# Takes a picture of every screen, popup and lesson of the game, at both of the game's window shapes, to look at
# beside the game's look. Each script under tools/drive/looks/ opens its screens and takes their pictures; its first
# line names the save it starts from ("# save: late_game.json", played an hour after it was saved) or a new game
# ("# save: none"); "# save: mid_story.json forgetting 22" starts from a save whose player has not met the lessons of
# those numbers yet (the numbers of game/tutorials/tutorial_type.h), to meet them on the way. Needs jq. The pictures
# go to FOLDER/750x1334/ and FOLDER/720x1600/, the game's two window shapes (or only to the size named), and a script
# that fails says so and leaves its log beside them. A `tap X Y` of these scripts is a point of a map, written for
# the phone's screen: at another shape it is moved with the middle of the screen, where the map's camera looks, and
# a `drag map DX DY` is stretched with the screen's width, which a drag of the map crosses for the same stretch of it;
# a `tap X Y # on the screen` is a point of a popup that stands at the same place at both shapes, and is not moved.
# The screen is the window's shape up to 1000 x 1700 units, with bars beyond: a 1300x900 window's is 1000 wide.
#
#   tools/drive/look_at_every_screen.sh [--size WxH] FOLDER [SCRIPT...]
#
# The driver is DRIVER, else the one in the folder of programs that BUILD names (as the other scripts here take
# it), else build/dev/bin/velmora-drive.
set -eu
sizes="750x1334 720x1600"
if [ "${1:-}" = --size ]; then
  sizes=$2
  shift 2
fi
[ $# -ge 1 ] || { echo "usage: look_at_every_screen.sh [--size WxH] FOLDER [SCRIPT...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift
driver=${DRIVER:-${BUILD:+$BUILD/velmora-drive}}
driver=${driver:-$here/build/dev/bin/velmora-drive}
case $driver in /*) ;; *) driver=$(pwd)/$driver ;; esac
[ -x "$driver" ] || { echo "look_at_every_screen: no driver at $driver: build it with cmake --preset dev && cmake --build --preset dev --target velmora-drive, or name another with BUILD=build/release/bin after make build" >&2; exit 1; }
[ $# -gt 0 ] || set -- "$here"/tools/drive/looks/*.drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The scripts are played from a copy beside the game's tests, as their includes expect, with their points on a map
# moved for the size played.
mkdir -p "$work/scripts/tools/drive"
ln -s "$here/tests" "$work/scripts/tests"
copy_for_size() {
  rm -rf "$work/scripts/tools/drive/looks"
  cp -r "$here/tools/drive/looks" "$work/scripts/tools/drive/looks"
  # The screen grows with the window up to 1000 x 1700 units, and beyond that the window gets bars.
  shift_x=$(echo "$1" | awk -Fx '{ w = $1; h = $2; if (h * 750 >= 1334 * w) print 0; else { s = 1334 * w / h; if (s > 1000) s = 1000; print int((s - 750) / 2) } }')
  shift_y=$(echo "$1" | awk -Fx '{ w = $1; h = $2; if (h * 750 >= 1334 * w) { s = 750 * h / w; if (s > 1700) s = 1700; print int((s - 1334) / 2) } else print 0 }')
  # A drag of a map moves it by a share of the screen's width, so that on a wider screen the finger goes as much
  # further for the same stretch of the map.
  widen=$(echo "$1" | awk -Fx '{ w = $1; h = $2; s = 1334 * w / h; if (s < 750) s = 750; if (s > 1000) s = 1000; print s / 750 }')
  for copied in "$work/scripts/tools/drive/looks"/*.drive; do
    awk -v dx="$shift_x" -v dy="$shift_y" -v widen="$widen" '
      /^tap [0-9]+ [0-9]+$/ { print "tap", $2 + dx, $3 + dy; next }
      /^drag map -?[0-9]+ -?[0-9]+$/ { printf "drag map %d %d\n", $3 * widen, $4; next }
      { print }' "$copied" > "$copied.moved" && mv "$copied.moved" "$copied"
  done
}
failed=0
for script in "$@"; do
  script=$(cd "$(dirname "$script")" && pwd)/$(basename "$script")
  name=$(basename "$script" .drive)
  save=$(sed -n '1s/^# save: *\([^ ]*\).*/\1/p' "$script")
  [ -n "$save" ] || continue
  forgotten=$(sed -n '1s/^# save: *[^ ]* *forgetting *//p' "$script" | tr ' ' ',')
  for size in $sizes; do
    mkdir -p "$out/$size"
    set --
    if [ "$save" != none ]; then
      saved=$here/tests/journeys/saves/$save
      if [ -n "$forgotten" ]; then
        jq -c ".playerData.sagaProgressDatas[].completedTutorialsId -= [$forgotten]" "$saved" > "$work/save.json"
        saved=$work/save.json
      fi
      seconds=$(( $(grep -o '"lastSaveTime": *[0-9]*' "$saved" | grep -o '[0-9]*$') / 1000 + 3600 ))
      set -- --save "$saved" --now "$(date -d "@$seconds" +%Y-%m-%dT%H:%M)"
    fi
    rm -rf "$work/data"
    played=$script
    case $script in
      "$here"/tools/drive/looks/*)
        copy_for_size "$size"
        played=$work/scripts/tools/drive/looks/$(basename "$script")
        ;;
    esac
    if (cd "$out/$size" && "$driver" --data-dir "$work/data" --size "$size" "$@" "$played" > "$work/log" 2>&1); then
      rm -f "$out/$size/$name.log"
    else
      cp "$work/log" "$out/$size/$name.log"
      echo "look_at_every_screen: $name failed at $size (see $out/$size/$name.log)" >&2
      failed=1
    fi
  done
done
for size in $sizes; do
  echo "$(ls "$out/$size" | grep -c '\.png$') pictures at $size"
done
exit $failed
