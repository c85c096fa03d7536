#!/bin/sh
# Random gestures on the online screens of three games that share one velmora-server, under the address and undefined
# behaviour checks, all from the late player's save: one founds a guild, speaks in its chat and opens its campaign's
# map; one opens a league's map; one looks at the live events and opens the attack-and-defence arena's attack and
# defence. Then each plays `monkey N` from there. Nothing may crash, log an error, leave a player with nothing to
# touch or make the server complain, and the server must hold each player's save afterwards.
#   tools/drive/online_monkey.sh [FIRST_SEED [LAST_SEED [GESTURES]]]
# With KILL=server the server is killed while the monkeys play and started again on its data; with KILL=game one game
# is killed and opened again on its folder. The logs of a failed run are kept in the folder it names. It builds the
# sanitizer build's server and driver, unless BUILD names a folder of programs to play instead.
set -eu
cd "$(dirname "$0")/../.."
first=${1:-1}
last=${2:-$first}
gestures=${3:-1000}
build=${BUILD:-build/sanitize/bin}
work=$(mktemp -d)
server=
finish() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap finish EXIT
trap "exit 1" INT TERM
fail() {
  echo "online_monkey: $* (logs in $work)" >&2
  KEEP=1
  exit 1
}
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
# The games come back an hour after the late player's save, and the server's clock starts with them: `later N` is the
# local time N seconds after that.
late=tests/journeys/saves/late_game.json
back=$(( $(grep -o '"lastSaveTime": *[0-9]*' "$late" | grep -o '[0-9]*$') / 1000 + 3600 ))
later() { date -d "@$(( back + $1 ))" +%Y-%m-%dT%H:%M; }

if [ -z "${BUILD:-}" ]; then
  cmake --preset sanitize > /dev/null
  cmake --build --preset sanitize -j "${JOBS:-3}" --target velmora-server velmora-drive > "$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "no build"; }
fi

start_server() {
  port=${1:-0}
  $build/velmora-server --data-dir "$work/server" --port "$port" --now "$(later 0)" >> "$work/server.log" 2>&1 &
  server=$!
  # The log may not be there yet in the first moment, which counts as no line.
  for _ in $(seq 1 100); do [ "$(cat "$work/server.log" 2>/dev/null | grep -c 'ws://')" -ge "$2" ] && break; sleep 0.1; done
  address=$(grep -o 'ws://[0-9.:]*' "$work/server.log" | tail -1) || fail "the server did not start"
}

# The openings: where each game stands when its monkey begins.
cat > "$work/guild.drive" <<'DRIVE'
allow "Unknown victory condition"
allow "Unsupported faction to defeat"
allow "Unable to convert text to guild join type enum"
include back_in_the_kingdom.drive
tap playModesButton
wait "Play Modes"
wait "Episode 4"
tap story/page/actionButton/details/GreenButton
wait HomeScene/homeCanvas 20
tap guildButton
wait "Guilds"
run 1
# The guild button takes a player in no guild to the list of guilds to join.
tap createToggle
tap create/form/name
type "Wolves of SEED"
tap createButton
wait Persistent/alert/DialogTransform/Row/DiamondsButton
tap Persistent/alert/DialogTransform/Row/DiamondsButton
wait "GREAT!"
tap "GREAT!"
wait "Leader"
run 1
tap GuildsScene/guilds/window/closeButton
run 1
tap chatBubble
wait "Chat rules"
tap "I agree"
wait guildTab
tap guildTab
run 1
tap input
type "The wolves of SEED gather.\n"
wait "The wolves of SEED gather."
tap ChatScene/chat/window/closeButton
gone ChatScene/chat/window
tap guildButton
wait GuildScene/guildCanvas/hud/guildBubble
tap GuildScene/guildCanvas/hud/guildBubble
wait "Members"
tap eventsToggle
wait "The Haunted Woods"
tap "The Haunted Woods"
wait "Level 3 - Guild"
gone hexesRoot/Loading
run 1
DRIVE
cat > "$work/league.drive" <<'DRIVE'
allow "Unknown victory condition"
allow "Unsupported faction to defeat"
allow "Unable to convert text to guild join type enum"
include back_in_the_kingdom.drive
tap playModesButton
wait "Play Modes"
tap tournaments/button
wait "Tournaments"
wait "Tap To Join, Ends In: "
tap goldenVale/button
wait "The Golden Vale"
wait "Brannoc the Bold" 30
run 2
DRIVE
cat > "$work/arena.drive" <<'DRIVE'
allow "Unknown victory condition"
allow "Unsupported faction to defeat"
allow "Unable to convert text to guild join type enum"
include back_in_the_kingdom.drive
tap liveEventsBubble
wait LiveEventsScene/LiveEventsScreen/window
run 2
tap LiveEventsScene/LiveEventsScreen/window/closeButton
run 1
tap arena/button
wait DedOvoScene
wait "Ends in:*"
tap DedOvoScene/dedOvo/window/allToggles/attackTab
wait "Refresh"
run 2
tap DedOvoScene/dedOvo/window/allToggles/defenseTab
wait "Edit Defense"
run 1
DRIVE

play() {  # player opening seed
  # A guild's name is taken once on a server, so each seed founds its own.
  { sed -e 's|^include |include '"$PWD"'/tests/journeys/|' -e "s|SEED|$3|" "$work/$2.drive"
    # While the server is down, what the game asks of it fails, and the game logs so by design.
    if [ "${KILL:-}" = server ]; then
      echo 'allow "There is no connection to the server."'
      echo 'allow "Connection issue, please try again later"'
      echo 'allow "Exception in IDatabaseServices.SetData"'
    fi
    echo "monkey $gestures"; } > "$work/$1-$3.drive"
  $build/velmora-drive --server "$address" --data-dir "$work/$1" --save "$late" \
    --now "$(later 0)" --seed "$3" --size 750x1334 "$work/$1-$3.drive" > "$work/$1-$3.log" 2>&1 &
  echo $! > "$work/$1.pid"
  wait $!
}

player_of() { grep -o '"id":"[0-9a-f]*"' "$work/$1/cloud_session.json" | cut -d'"' -f4; }

start_server 0 1
for seed in $(seq "$first" "$last"); do
  rm -rf "$work/ann" "$work/bob" "$work/cy"
  pids=
  for pair in ann:guild bob:league cy:arena; do
    play "${pair%%:*}" "${pair#*:}" "$seed" &
    pids="${pids:+$pids }${pair%%:*}:$!"
  done
  case "${KILL:-}" in
    server)
      sleep "${AFTER:-30}"
      kill -KILL "$server"; wait "$server" 2>/dev/null || true
      sleep 5
      start_server "${address##*:}" "$(( $(grep -c 'ws://' "$work/server.log") + 1 ))" ;;
    game)
      # ann's game is stopped as a phone stops it, and opened again on its folder, where it plays on.
      sleep "${AFTER:-30}"
      # A game that has already played all its gestures would be killed in nothing, and the run would test nothing.
      kill -KILL "$(cat "$work/ann.pid")" 2>/dev/null ||
        fail "ann's game had ended before the kill at ${AFTER:-30} s: give it more gestures or a smaller AFTER"
      pid=${pids%% bob:*}
      wait "${pid##*:}" 2>/dev/null || true
      before=$(player_of ann)
      printf 'allow "Unknown victory condition"\nallow "Unsupported faction to defeat"\nallow "Unable to convert text to guild join type enum"\nrun 5\nmonkey %s\n' "$gestures" |
        $build/velmora-drive --server "$address" --data-dir "$work/ann" --seed "$seed" --now "$(later 1800)" \
          --size 750x1334 > "$work/ann-$seed.again.log" 2>&1 || { tail -40 "$work/ann-$seed.again.log" >&2; fail "ann's game did not open again"; }
      for set_aside in "$work"/ann/*refused*; do [ ! -e "$set_aside" ] || fail "ann's save was set aside"; done
      [ "$(player_of ann)" = "$before" ] || fail "ann came back as another player"
      pids=${pids#* } ;;
  esac
  failed=
  for pair in $pids; do
    wait "${pair#*:}" || { failed="$failed ${pair%%:*}"; echo "--- ${pair%%:*}, seed $seed" >&2; tail -40 "$work/${pair%%:*}-$seed.log" >&2; }
  done
  grep -q 'ERROR: AddressSanitizer\|runtime error:' "$work/server.log" && fail "the server's checks complained"
  [ -z "$failed" ] || fail "seed $seed failed for$failed"
  # Nothing that the server answered is lost: each player's save is on it, whatever was killed.
  for player in ann bob cy; do
    # A monkey may delete the game's data, and a game with none keeps none on the server.
    [ -f "$work/$player/PlayerSavedData.sd" ] || continue
    id=$(player_of $player)
    python3 -c '
import sqlite3, sys
files = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
sys.exit(0 if files.execute("SELECT 1 FROM files WHERE path = ?", (("UserSaveFiles/%s/data.sd" % sys.argv[2]).encode(),)).fetchone() else 1)
' "$work/server/server.db" "$id" || fail "the server holds no save of $player ($id) after seed $seed"
  done
  echo "seed $seed: three games played $gestures gestures each${KILL:+, with the $KILL killed}"
done
kill -TERM "$server"
wait "$server" || fail "the server did not stop cleanly"
server=
