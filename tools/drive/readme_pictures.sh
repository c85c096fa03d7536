#!/bin/sh
# Takes the README's pictures again with the driver, from the game as it is: the title, a new player's first stage (its
# map, the fight and the victory) and, from the saved late game, the kingdom and an episode map with its stages won.
# Then the screens that the screen pictures open (tools/drive/looks/): a hero's card, an altar, a summon's reveal, the
# shop, the arena, a campaign's map, a guild, the first battle's lesson, the starter pack's offer, a league's map, the
# King's Trials and the season. They are written into docs at the README's size.
#
#   tools/drive/readme_pictures.sh [DRIVER]   the driver is build/dev/bin/velmora-drive unless one is named
set -eu
cd "$(dirname "$0")/../.."
driver=${1:-build/dev/bin/velmora-drive}
[ -x "$driver" ] || { echo "readme_pictures: no driver at $driver (cmake --build --preset dev --target velmora-drive)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs/pictures
# The new game begins on the journeys' morning (JourneysMorning in tests/journeys/journey_driver.h), since the hours of
# the game's weeks change what its first stage finds.
morning=2026-12-07T09:00
"$driver" --data-dir "$work/title" --now "$morning" --size 375x667 --show splash/picture --shot docs/title.png > /dev/null
"$driver" --data-dir "$work/new" --now "$morning" --size 375x667 tools/drive/readme_story.drive > /dev/null
# The late game is played an hour after it was saved, as its journeys play it.
late=tests/journeys/saves/late_game.json
later=$(date -d "@$(( $(grep -o '"lastSaveTime": *[0-9]*' "$late" | grep -o '[0-9]*$') / 1000 + 3600 ))" +%Y-%m-%dT%H:%M)
"$driver" --data-dir "$work/late" --save "$late" --now "$later" --size 375x667 tools/drive/readme_kingdom.drive > /dev/null
# Each of the screens' scripts takes its pictures in a folder of its own, of which the README keeps one.
for wanted in army:hero_card altars:altar_ascension summons:summon_reveal shop:shop_diamonds play_modes:arena \
              modes:campaign_map guilds:guild_members new_game:lesson_first_battle_hex shop:starter_pack \
              league_map:league_map play_modes:trials season:season; do
  script=${wanted%%:*}
  picture=${wanted#*:}
  [ -e "$work/looks/375x667/$picture.png" ] ||
    DRIVER=$driver tools/drive/look_at_every_screen.sh --size 375x667 "$work/looks" "tools/drive/looks/$script.drive" > /dev/null
  cp "$work/looks/375x667/$picture.png" docs/pictures/
done
ls -l docs/title.png docs/pictures/*.png
