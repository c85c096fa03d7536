#!/bin/sh
# Takes a picture of every screen, popup and lesson of the game, at the phone's size and at the small one, to look at
# beside the game's look. Each script under tools/drive/looks/ opens its screens and takes their pictures; its first
# line names the save it starts from ("# save: late_game.json", played an hour after it was saved) or a new game
# ("# save: none"); "# save: mid_story.json forgetting 22" starts from a save whose player has not met the lessons of
# those numbers yet (the numbers of game/tutorials/tutorial_type.h), to meet them on the way. Needs jq. The pictures go to FOLDER/750x1334/ and FOLDER/375x667/ (or only to the size named), and a script
# that fails says so and leaves its log beside them.
#
#   tools/drive/look_at_every_screen.sh [--size WxH] FOLDER [SCRIPT...]
#
# The driver is build/dev/bin/velmora-drive unless DRIVER names one.
set -eu
sizes="750x1334 375x667"
if [ "${1:-}" = --size ]; then
  sizes=$2
  shift 2
fi
[ $# -ge 1 ] || { echo "usage: look_at_every_screen.sh [--size WxH] FOLDER [SCRIPT...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift
driver=${DRIVER:-$here/build/dev/bin/velmora-drive}
case $driver in /*) ;; *) driver=$(pwd)/$driver ;; esac
[ -x "$driver" ] || { echo "look_at_every_screen: no driver at $driver (cmake --build --preset dev --target velmora-drive)" >&2; exit 1; }
[ $# -gt 0 ] || set -- "$here"/tools/drive/looks/*.drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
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
    if (cd "$out/$size" && "$driver" --data-dir "$work/data" --size "$size" "$@" "$script" > "$work/log" 2>&1); then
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
