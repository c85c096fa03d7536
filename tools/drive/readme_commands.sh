#!/bin/sh
# The README's commands for playing, each in a short form: `velmora --help` names the options that the README gives;
# `velmora-server --data-dir DIR --listen ADDRESS` serves (here on this machine's loopback and a free port, where the
# README listens on every address at port 7460); `velmora --server ws://HOST:PORT` opens a window on a virtual X
# display and signs in there, once with the options on the command line (with `--data-dir`, `--save FILE.json` and
# `--size`) and once with `"server"` and `"windowSize"` in the data folder's `settings.json`; each window has the size
# asked for. The make targets are what CI itself runs. Needs Xvfb, xdotool and python3 (make packages installs them). Uses the
# release build, or the programs of the folder that BUILD names (as build/sanitize/bin), which it then does not build.
set -eu
cd "$(dirname "$0")/../.."
tool=readme_commands
. tools/drive/in_a_window.sh
if [ -z "${BUILD:-}" ]; then
  cmake --build --preset release -j "${JOBS:-3}" --target velmora-server > /dev/null
fi
fail() {
  echo "$tool: $*" >&2
  exit 1
}

"$build/velmora" --help > "$work/help.txt"
for option in --data-dir --save --size --server; do
  grep -q -- "$option" "$work/help.txt" || fail "velmora --help does not name $option"
done

server_pid=
stop_server() {
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  finish
}
trap stop_server EXIT
"$build/velmora-server" --data-dir "$work/server" --listen 127.0.0.1 --port 0 > "$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do grep -q 'ws://' "$work/server.log" && break; sleep 0.1; done
address=$(grep -o 'ws://[0-9.:]*' "$work/server.log") || fail "the server did not start: $(cat "$work/server.log")"

# The server keeps one session more once a game has signed in on it.
sessions() {
  python3 -c 'import sqlite3, sys
print(sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True).execute("SELECT COUNT(*) FROM sessions").fetchone()[0])
' "$work/server/server.db"
}

open_display
# Opens a window of the game started with these arguments, checks its size, taps the title's button (Continue or New
# Game, at the same place of the window) and the sign-in that follows, and closes it.
play() {
  size=$1
  shift
  before=$(sessions)
  "$build/velmora" "$@" > "$work/game.log" 2>&1 &
  game=$!
  find_window "$work/game.log"
  [ "${WIDTH}x${HEIGHT}" = "$size" ] || fail "the window is ${WIDTH}x${HEIGHT} where $size was asked for ($*)"
  sleep 5
  tap $((WIDTH / 2)) $((HEIGHT * 1137 / 1334)) 1
  for _ in $(seq 1 60); do [ "$(sessions)" -gt "$before" ] && break; sleep 0.5; done
  [ "$(sessions)" -gt "$before" ] || fail "the game did not sign in on $address ($*): $(tail -n 20 "$work/game.log")"
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=
}

play 375x667 --server "$address" --data-dir "$work/ann" --save tests/journeys/saves/late_game.json --size 375x667
mkdir -p "$work/bob"
printf '{"server": "%s", "windowSize": "360x640"}\n' "$address" > "$work/bob/settings.json"
play 360x640 --data-dir "$work/bob"
echo "$tool: velmora --help, velmora-server and two games on it, by their options and by settings.json"
