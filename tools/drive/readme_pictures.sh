#!/bin/sh
# Takes the README's pictures again with the driver, from the game as it is: the title, a new player's first stage (its
# map, the fight and the victory) and, from the saved late game, the kingdom and an episode map with its stages won.
# Then the screens that the screen pictures open (tools/drive/looks/): a hero's card, an altar, a summon's reveal, the
# shop, the arena, a campaign's map, a guild, the first battle's lesson, the starter pack's offer, a league's map, the
# King's Trials and the season. They are written into docs at the README's size, or into the docs folder of OUT.
#
#   tools/drive/readme_pictures.sh [DRIVER]   the driver is build/dev/bin/velmora-drive unless one is named
set -eu
cd "$(dirname "$0")/../.."
here=$(pwd)
driver=${1:-build/dev/bin/velmora-drive}
case $driver in /*) ;; *) driver=$here/$driver ;; esac
[ -x "$driver" ] || { echo "readme_pictures: no driver at $driver: build it with cmake --preset dev && cmake --build --preset dev --target velmora-drive, or name the release one, tools/drive/readme_pictures.sh build/release/bin/velmora-drive, after make build" >&2; exit 1; }
mkdir -p "${OUT:-.}/docs/pictures"
out=$(cd "${OUT:-.}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The scripts write their pictures into docs/ of the folder they are played in.
drive() { (cd "$out" && "$driver" "$@") > /dev/null; }
# The story's script names the morning that its new game begins on; the title is taken on the same.
morning=$(sed -n 's/^# now: //p' tools/drive/readme_story.drive)
drive --data-dir "$work/title" --now "$morning" --size 375x667 --show splash/picture --shot docs/title.png
drive --data-dir "$work/new" --size 375x667 "$here/tools/drive/readme_story.drive"
# The late game is played an hour after it was saved, as its journeys play it.
late=$here/tests/journeys/saves/late_game.json
later=$(date -d "@$(( $(grep -o '"lastSaveTime": *[0-9]*' "$late" | grep -o '[0-9]*$') / 1000 + 3600 ))" +%Y-%m-%dT%H:%M)
drive --data-dir "$work/late" --save "$late" --now "$later" --size 375x667 "$here/tools/drive/readme_kingdom.drive"
# Each of the screens' scripts takes its pictures in a folder of its own, of which the README keeps one.
for wanted in army:hero_card altars:altar_ascension summons:summon_reveal shop:shop_diamonds play_modes:arena \
              modes:campaign_map guilds:guild_members new_game:lesson_first_battle_hex shop:starter_pack \
              league_map:league_map play_modes:trials season:season; do
  script=${wanted%%:*}
  picture=${wanted#*:}
  [ -e "$work/looks/375x667/$picture.png" ] ||
    DRIVER=$driver tools/drive/look_at_every_screen.sh --size 375x667 "$work/looks" "tools/drive/looks/$script.drive" > /dev/null
  cp "$work/looks/375x667/$picture.png" "$out/docs/pictures/"
done
ls -l "$out/docs/title.png" "$out"/docs/pictures/*.png
