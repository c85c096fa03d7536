#!/bin/sh
# Runs a command while busy loops, each in a session of its own, compete with it for the processors, as other
# programs on a shared machine would; the loops end with it. For the server's harshest case:
#   tools/bench/under_busy_sessions.sh 12 build/release/bin/velmora-bench --benchmark_filter=ServerLoad
set -eu
count=$1
shift
loops=""
stop() {
  for loop in $loops; do kill "$loop" 2>/dev/null || true; done
}
trap stop EXIT
trap 'exit 130' INT TERM
i=0
while [ "$i" -lt "$count" ]; do
  setsid sh -c 'while :; do :; done' &
  loops="$loops $!"
  i=$((i + 1))
done
"$@"
