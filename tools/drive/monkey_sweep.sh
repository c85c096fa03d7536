#!/bin/sh
# The monkey's sweep: random gestures from a new game (after the first battle's lesson, played by its taps, and Wren
# chosen) and from each save under tests/journeys/saves/ ("Continue" tapped first), on each seed. Each run plays
# `monkey GESTURES`, restarts and plays `monkey 5`; what it left is then opened again three days on, waits for the
# game's first screen and takes five gestures more, and must still be the same game (its start time kept, the save not
# set aside). A crash, a sanitizer's report, a logged error or a dead end fails the run, and the logs are then kept.
#
#   tools/drive/monkey_sweep.sh [FIRST_SEED] [LAST_SEED] [GESTURES] [PARALLEL]   (1 20 2000 4 by default)
#
# It plays build/sanitize's driver (VELMORA_DRIVE names another); build it first with
# `cmake --preset sanitize && cmake --build --preset sanitize -j4 --target velmora-drive`. A driver older than the
# sources is refused, and a sweep fails when the checkout changed while it played. STARTS names the starts to
# play ("new" and the saves' names, as "new late_game"); SIZE the window's size. Needs jq, base64 and gunzip.
set -eu
self=$(realpath "$0")
cd "$(dirname "$0")/../.."
# The script plays each run itself, called again as `monkey_sweep.sh --run START SEED` with the sweep's settings.
if [ "${1:-}" = --run ]; then
  one=$2-$3
  set -- "$3" "$3" "${SWEEP_GESTURES:?}"
fi
first=${1:-1}
last=${2:-20}
gestures=${3:-2000}
parallel=${4:-4}
drive=${VELMORA_DRIVE:-${BUILD:-build/sanitize/bin}/velmora-drive}
size=${SIZE:-750x1334}
journeys=$(pwd)/tests/journeys
starts=${STARTS:-"new $(for save in "$journeys"/saves/*.json; do basename "$save" .json; done | tr '\n' ' ')"}
if [ -n "${one:-}" ]; then
  work=$SWEEP_WORK
else
  . tools/drive/same_checkout.sh
  built_from_checkout "$drive" || exit 2
  work=$(mktemp -d)
  # The logs are kept when a run failed, or when KEEP is set.
  trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
  echo "monkey_sweep: logs in $work" >&2
  touch "$work/began"
fi
# A run that does not end within RUN_SECONDS (600 by default) is stopped by SIGABRT, on which the sanitizer prints
# where it was, and fails: the game is stuck in a loop or waits for what never comes.
limit=${RUN_SECONDS:-600}
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:handle_abort=1 UBSAN_OPTIONS=print_stacktrace=1

# A new game begins in the morning, as the new player's road does.
NEW_GAME_AT=2026-01-05T09:00

# Where the save says the game opens: the title's "New Game" when the data was deleted, the first battle or the Frost
# Lord's night while no hero is chosen, else the top bar of the kingdom or of the story's map.
opened='if /playerData null wait "New Game" 20
if /playerData/characters [] wait BattleScene/hud|ExploreScene/map 60
unless /playerData/characters/0 null wait WorldEnergy/pill 30
'

# The scripts that every run shares, written once.
if [ -z "${one:-}" ]; then
  cat > "$work/new.drive" << EOF
wait "New Game"
tap "New Game"
include $journeys/first_battle.drive
wait "Choose"
tap Wren/selectButton
wait HomeScene/homeCanvas 10
EOF
  cat > "$work/saved.drive" << EOF
tap "Continue"
wait WorldEnergy/pill 30
EOF
  # Quests whose "Go" has no place to lead log these by design, as the journeys' monkeys allow, and so does a guild's
  # join type typed as the name of none (the guild is then open to all).
  allowed='allow "Unknown victory condition"
allow "Unsupported faction to defeat"
allow "Unable to convert text to guild join type enum"
'
  printf '%smonkey %s\nrestart\n%smonkey 5\n' "$allowed" "$gestures" "$opened" > "$work/monkey.drive"
  printf '%s%smonkey 5\n' "$allowed" "$opened" > "$work/again.drive"
fi

# The start time of the game in a data folder, or nothing when it holds no save.
started() {
  [ -f "$1/PlayerSavedData.sd" ] || return 0
  base64 -d "$1/PlayerSavedData.sd" | gunzip | jq -r '.playerData.playingStartTime // "none"'
}

# One run: its verdict is one line in $work/NAME.result.
run() {
  start=$1
  seed=$2
  name=$start-$seed
  data=$work/$name
  rm -rf "$data"
  mkdir -p "$data"
  if [ "$start" = new ]; then
    now=$NEW_GAME_AT
    cat "$work/new.drive" "$work/monkey.drive" > "$work/$name.drive"
    set --
  else
    save=$journeys/saves/$start.json
    now=$(date -u -d "@$(($(jq .playerData.lastSaveTime "$save") / 1000 + 3600))" +%Y-%m-%dT%H:%M)
    cat "$work/saved.drive" "$work/monkey.drive" > "$work/$name.drive"
    set -- --save "$save"
  fi
  began=$(date +%s)
  status=0
  timeout -s ABRT "$limit" "$drive" --data-dir "$data" --seed "$seed" --size "$size" --now "$now" "$@" \
    "$work/$name.drive" > "$work/$name.log" 2>&1 || status=$?
  if [ "$status" -eq 124 ]; then
    echo "$name FAILED: it did not end within ${limit}s" > "$work/$name.result"
    return
  elif [ "$status" -ne 0 ]; then
    echo "$name FAILED: $(grep -m 1 -E 'FAILED|ERROR: |runtime error' "$work/$name.log" || tail -n 1 "$work/$name.log")" \
      > "$work/$name.result"
    return
  fi
  took=$(($(date +%s) - began))
  before=$(started "$data") || { echo "$name FAILED: the save that it left does not read" > "$work/$name.result"; return; }
  if [ -z "$before" ]; then
    echo "$name passed in ${took}s, no save left" > "$work/$name.result"
    return
  fi
  later=$(date -u -d "$(echo "$now" | tr T ' ') UTC + 3 days" +%Y-%m-%dT%H:%M)
  if ! timeout -s ABRT "$limit" "$drive" --data-dir "$data" --seed "$seed" --size "$size" --now "$later" \
    "$work/again.drive" > "$work/$name.again.log" 2>&1; then
    echo "$name FAILED at the reopening: $(grep -m 1 -E 'FAILED|ERROR: |runtime error' "$work/$name.again.log" ||
      tail -n 1 "$work/$name.again.log")" > "$work/$name.result"
    return
  fi
  after=$(started "$data") || { echo "$name FAILED: the save does not read after the reopening" > "$work/$name.result"; return; }
  if ls "$data" | grep -q refused; then
    echo "$name FAILED: the save was set aside at the reopening" > "$work/$name.result"
  elif [ "$before" != "$after" ]; then
    echo "$name FAILED: the reopening began another game ($before -> $after)" > "$work/$name.result"
  else
    echo "$name passed in ${took}s" > "$work/$name.result"
  fi
  # The screens that the run opened, as the game's analytics name them.
  jq -r 'select(.event == "ScreenOpen") | .fields.ScreenName' "$data/logs/analytics-product.jsonl" \
    > "$work/$name.screens" 2> /dev/null || true
  rm -rf "$data"
}

if [ -n "${one:-}" ]; then
  run "${one%-*}" "${one##*-}"
  exit 0
fi
for seed in $(seq "$first" "$last"); do
  for start in $starts; do echo "$start $seed"; done
done > "$work/runs"
runs=$(wc -l < "$work/runs")
SWEEP_WORK=$work SWEEP_GESTURES=$gestures VELMORA_DRIVE=$drive SIZE=$size \
  xargs -P "$parallel" -L 1 "$self" --run < "$work/runs"
for run in $(tr ' ' - < "$work/runs"); do
  [ -f "$work/$run.result" ] || echo "$run FAILED: it ended with no verdict" > "$work/$run.result"
done
cat "$work"/*.result | sort -V
echo "The screens opened most, and how often:"
cat "$work"/*.screens 2> /dev/null | sort | uniq -c | sort -rn | head -n 25
failed=$(cat "$work"/*.result | grep -c FAILED || true)
checkout_still "$work/began" "$drive" || failed=$((failed + 1))
empty=$(cat "$work"/*.result | grep -c "no save left" || true)
echo "monkey_sweep: $runs runs of $gestures gestures, seeds $first to $last, starts: $starts; $empty left no save; $failed failed"
[ "$failed" -eq 0 ] || KEEP=1
[ -z "${KEEP:-}" ] || echo "logs in $work"
[ "$failed" -eq 0 ]
