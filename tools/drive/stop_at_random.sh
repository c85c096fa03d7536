#!/bin/sh
# Stops the game as a phone does, at any moment: each round plays one of the journeys, kills the driver with SIGKILL
# after a random time, and opens the same data folder again. The save must still read, must not have been set aside
# for a new game, and must hold at least what it held at the moment of the kill; after the reopening, rewards left
# uncollected are paid once and no more, and a store purchase approved before the kill is granted once at the reopening.
#
#   tools/drive/stop_at_random.sh [ROUNDS] [SEED]      (needs build/dev or the folder BUILD names, jq, base64 and gunzip)
#
# A driver older than the sources is refused, and the rounds fail when the checkout changed while they played.
set -eu
cd "$(dirname "$0")/../.."
rounds=${1:-40}
seed=${2:-$$}
drive=${VELMORA_DRIVE:-${BUILD:-build/dev/bin}/velmora-drive}
journeys=tests/journeys
. tools/drive/same_checkout.sh
built_from_checkout "$drive" || exit 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/began"

# journey and the save it starts from ("-" for a new game); a save may be followed by "+" and one of the changes below
plays=${PLAYS:-"castle_level_up.drive:castle_ready.json treasury_chest.drive:treasury_chest.json late_game.drive:late_game.json
expedition.drive:late_game.json first_stage.drive:- prologue.drive:- mine_capture.drive:late_game.json
daily_quests.drive:story_done.json landfall.drive:mid_story.json summon.drive:late_game.json
shop.drive:late_game.json daily_pack.drive:late_game.json chest_shop.drive:late_game.json
daily_diamonds.drive:late_game.json altars.drive:late_game.json hero_upgrade_offer.drive:late_game.json
arena_shop.drive:late_game.json forge.drive:late_game.json+smiths arena_attack.drive:late_game.json+seen
league_reward.drive:late_game.json"}
count=$(echo $plays | wc -w)

# The changes that a journey needs of its save, as the journey's test makes them.
changed() {
  case "$1" in
    # the forest and midland blacksmiths found, and fifteen hammers
    smiths) echo '.playerData.forgeData.blacksmithIds = [1005, 1006] | .playerData.consumableItems += [{itemAmount: 15, itemID: 912, type: 19}]' ;;
    # every battle status seen explained, so that no explanation holds up a fight on auto
    seen) echo '.playerData.knownStatuses = [range(1; 300) | {id: ., wasRevealed: false}]' ;;
    *) echo "unknown change of a save: $1" >&2; exit 2 ;;
  esac
}

# What the player holds (a balance is what was earned less what was spent), as one line: a new game, a lost reward or a reward paid twice changes it.
holdings() {
  base64 -d "$1/PlayerSavedData.sd" | gunzip | jq -c '.playerData | {start: .playingStartTime, gold: (.gold - .goldSpent), diamonds: (.diamonds - .diamondsSpent), level,
    xp: .experienceTowardsNextLevel, heroes: (.characters | length), chests: (.chestData | tostring | length),
    uncollected: (.uncollectedRewards | length), owed: ([.uncollectedRewards[] | select(.rewardType == 0) | .amount] | add // 0),
    castle: .kingdomData.kingdomLevel, sacrificed: (.sacrificedCharsIds | length), offers: (.purchasedOffers | tostring | length),
    items: ([(.consumableItems // [])[] | "\(.type):\(.itemID):\(.itemAmount)"] | sort | join(" ")),
    orbs: ([(.evolutionItems // [])[] | "\(.itemID):\(.value)"] | sort | join(" ")),
    gifts: ([.. | objects | select(has("<LastCollectedIndex>k__BackingField")) | .["<LastCollectedIndex>k__BackingField"] + 1] | add // 0)}'
}

failures=0
stopped=0
owed=0
fail() { echo "round $round ($play, killed after ${delay}s): $*"; failures=$((failures + 1)); }

round=0
while [ "$round" -lt "$rounds" ]; do
  round=$((round + 1))
  pick=$(( (seed + round * 7919) % count + 1 ))
  play=$(echo $plays | cut -d' ' -f$pick)
  script=${play%%:*}
  save=${play#*:}
  change=
  case "$save" in *+*) change=${save#*+}; save=${save%%+*} ;; esac
  # The time that the journey skips ahead, in seconds: a save written after the skip must not look as if the clock
  # had been turned back when the game opens again.
  ahead=$(awk '$1 == "skip" { n = substr($2, 1, length($2) - 1); u = substr($2, length($2));
    t += n * (u == "d" ? 86400 : u == "h" ? 3600 : u == "m" ? 60 : 1) } END { printf "%d", t }' "$journeys/$script")
  # The journeys take one to four seconds in the dev build: the kill falls anywhere in them, the loading among it.
  delay=$(awk -v s="$seed" -v r="$round" 'BEGIN { srand(s * 1000 + r); printf "%.2f", 0.05 + rand() * 3.5 }')
  data=$work/$round
  mkdir -p "$data"
  # A journey from a save is played an hour after the save was written, as the journeys are.
  if [ "$save" = "-" ]; then
    start=$(date +%s)
    set --
  else
    start=$(( $(jq .playerData.lastSaveTime "$journeys/saves/$save") / 1000 + 3600 ))
    record=$journeys/saves/$save
    if [ -n "$change" ]; then
      record=$data.save.json
      jq -c "$(changed "$change")" "$journeys/saves/$save" > "$record"
    fi
    set -- --save "$record"
  fi
  "$drive" --data-dir "$data" --seed "$round" --now "$(date -d "@$start" +%Y-%m-%dT%H:%M)" "$@" "$journeys/$script" \
    > "$data.first.log" 2>&1 &
  game=$!
  sleep "$delay"
  kill -9 "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  [ -f "$data/PlayerSavedData.sd" ] || { echo "round $round ($play, ${delay}s): no save yet"; continue; }
  before=$(holdings "$data") || { fail "the save left by the kill does not read"; continue; }
  # Store purchases approved and not yet granted in the save; of those that pay diamonds, the shop journey buys only the
  # pouch of 150 (the daily pack's journey buys a pack, which pays by the day).
  ungranted=0
  if [ -f "$data/store_receipts.json" ]; then
    granted=$(base64 -d "$data/PlayerSavedData.sd" | gunzip | jq -c '.playerData.grantedStoreReceipts // []')
    ungranted=$(jq --argjson granted "$granted" '[.receipts[] | select(.productId == "diamonds.1" and (.transactionId as $t | $granted | index($t) | not))] | length' "$data/store_receipts.json")
  fi
  stopped=$((stopped + 1))
  # The phone is opened again later than any time that the journey skipped ahead to. Rewards that the kill left
  # uncollected are presented again, and the player collects them.
  if [ "$(echo "$before" | jq .uncollected)" -gt 0 ]; then
    owed=$((owed + 1))
    again='wait "Collect!"\nrun 5\ntap "Tap to collect"\nrun 5\n'
  else
    again='run 3\n'
  fi
  reopened=$(date +%s%3N)
  printf "$again" | "$drive" --data-dir "$data" --seed "$round" --now "$(date -d "@$((start + ahead + 2 * 86400))" +%Y-%m-%dT%H:%M)" > "$data.again.log" 2>&1 || { fail "the game did not open again: $(tail -3 "$data.again.log")"; continue; }
  ls "$data" | grep -q refused && { fail "the save was set aside for a new game"; continue; }
  after=$(holdings "$data") || { fail "the save does not read after the reopening"; continue; }
  [ "$before" = "$after" ] || echo "round $round ($play, ${delay}s): $before -> $after"
  if [ "$(echo "$before" | jq .start)" != "$(echo "$after" | jq .start)" ]; then fail "a new game replaced the save"; continue; fi
  # The reopening ends by quitting the game, which closes the day's gift where it shows, and closing it collects it;
  # when the save has it collected, the game's analytics name the gift and what it paid.
  gifts='[]'
  if [ "$(echo "$after" | jq .gifts)" -gt "$(echo "$before" | jq .gifts)" ]; then
    gifts=$(jq -c --argjson since "$reopened" 'select(.event == "CalendarRewardCollected" and .time >= $since) | .fields' \
      "$data/logs/analytics-product.jsonl" 2>/dev/null | jq -s -c '.')
  fi
  gift() { echo "$gifts" | jq "[.[] | select(.RewardName == \"$1\") | .RewardAmount | tonumber] | add // 0"; }
  otherGifts=$(echo "$gifts" | jq '[.[] | select(.RewardName != "Gold" and .RewardName != "Diamonds")] | length')
  paid=$(echo "$before" "$after" | jq -s 'if .[1].uncollected == 0 then .[0].owed else 0 end')
  [ "$(echo "$after" | jq .gold)" -eq "$(( $(echo "$before" | jq .gold) + paid + $(gift Gold) ))" ] || fail "gold is not what was held and owed: $before -> $after"
  [ ! -f "$data/store_receipts.json" ] || [ "$(jq '.receipts | length' "$data/store_receipts.json")" -eq 0 ] || fail "a store receipt was not granted at the reopening"
  bought=$(( $(echo "$before" | jq .diamonds) + 150 * ungranted + $(gift Diamonds) ))
  if [ "$(echo "$before" | jq .uncollected)" -eq 0 ]; then
    [ "$(echo "$after" | jq .diamonds)" -eq "$bought" ] || fail "diamonds are not what was held and bought: $before -> $after"
  else
    [ "$(echo "$after" | jq .diamonds)" -ge "$bought" ] || fail "diamonds fell: $before -> $after"
  fi
  # Items (the forge's artifacts and hammers, the arena's medals among them), heroes' orbs, offers bought and heroes
  # sacrificed are paid by the journey or not at all: the reopening changes none of them, unless it pays a reward that
  # was left uncollected or a gift of another kind.
  if [ "$(echo "$before" | jq .uncollected)" -eq 0 ] && [ "$otherGifts" -eq 0 ]; then
    for field in items orbs offers sacrificed; do
      [ "$(echo "$after" | jq ".$field")" = "$(echo "$before" | jq ".$field")" ] || fail "$field changed at the reopening: $before -> $after"
    done
  fi
  for field in level heroes castle; do
    [ "$(echo "$after" | jq ".$field // 0")" -ge "$(echo "$before" | jq ".$field // 0")" ] || fail "$field fell: $before -> $after"
  done
done
checkout_still "$work/began" "$drive" || failures=$((failures + 1))
echo "stop_at_random: $rounds rounds, seed $seed: $stopped left a save, $owed with rewards uncollected; $failures failures"
[ "$failures" -eq 0 ]
