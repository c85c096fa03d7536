#!/bin/sh
# Two players on one velmora-server: the driver plays the first stage twice at once, each game with a data folder of its
# own, and checks that each is a player of its own with its own save on the server. Needs python3 to read the server's
# file. The server is stopped with SIGTERM at the end and must exit cleanly. Uses the release build, or the programs of
# the folder that BUILD names (as build/sanitize/bin), which it then does not build. A game in a real window plays on a
# server of today's clock, which this one is not: tools/drive/play_first_stage_in_a_window.sh with VELMORA_SERVER.
set -eu
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
server=
finish() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
trap "exit 1" INT TERM
fail() {
  echo "play_on_a_server: $*" >&2
  exit 1
}

if [ -z "${BUILD:-}" ]; then
  cmake --preset release > /dev/null
  cmake --build --preset release -j "${JOBS:-3}" --target velmora-server velmora-drive > "$work/build.log" 2>&1 ||
    { cat "$work/build.log" >&2; fail "no build"; }
fi
build=${BUILD:-build/release/bin}
# The stage's script counts the gold it wins on its own morning, which it names; the server's clock starts there too,
# as on another day its festivals and fairs draw other treasure.
morning=$(sed -n 's/^# now: //p' tests/journeys/first_stage.drive)
"$build/velmora-server" --now "$morning" --data-dir "$work/server" --port 0 > "$work/server.log" 2>&1 &
server=$!
for _ in $(seq 1 50); do grep -q 'ws://' "$work/server.log" && break; sleep 0.1; done
address=$(grep -o 'ws://[0-9.:]*' "$work/server.log") || fail "the server did not start: $(cat "$work/server.log")"

for player in ann bob; do
  "$build/velmora-drive" --server "$address" --data-dir "$work/$player" tests/journeys/first_stage.drive \
    > "$work/$player.log" 2>&1 &
  eval "drive_$player=\$!"
done
for player in ann bob; do
  eval "wait \$drive_$player" || { cat "$work/$player.log" >&2; fail "$player's game failed"; }
done

# Each game is its own player, with its own save on the server.
ann=$(grep -o '"id":"[0-9a-f]*"' "$work/ann/cloud_session.json" | cut -d'"' -f4)
bob=$(grep -o '"id":"[0-9a-f]*"' "$work/bob/cloud_session.json" | cut -d'"' -f4)
[ -n "$ann" ] && [ -n "$bob" ] && [ "$ann" != "$bob" ] || fail "the two games are not two players ($ann, $bob)"
saves=$(python3 -c '
import sqlite3, sys
files = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
for (path,) in files.execute("SELECT path FROM files ORDER BY path"): print(path.decode())
' "$work/server/server.db")
for player in "$ann" "$bob"; do
  echo "$saves" | grep -qx "UserSaveFiles/$player/data.sd" || fail "the server has no save of $player: $saves"
done

kill -TERM "$server"
wait "$server" || fail "the server did not stop cleanly: $(cat "$work/server.log")"
server=
echo "Two players won the first stage on one server, each with a save of their own."
