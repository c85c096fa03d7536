#!/bin/sh
# Times the game's launch in a real window on a virtual X display, as a new player's first launch, each in a data
# folder of its own: from the process's start to its first picture, and to the title's full picture, which it learns
# first from a launch left to settle for six seconds, with which of a grid of 240 pixels over the screen stood still
# over its last four, and its first picture. Nine in ten of the grid's pixels within a little, and all but two in a
# hundred of those that stood still, make the title, unless the read is as like the first picture, the splash's
# welcome, where that differs from the title (four of them, as many as the heroes' sway may move): so the welcome is
# not taken for the title; the screen is read whole every few milliseconds. Needs Xvfb and the X library (packages xvfb, libx11-dev).
#
#   tools/bench/launch_in_a_window.sh [RUNS]   RUNS timed launches, 5 unless named, then their median
#
# With READS naming a folder, the watcher keeps there, for each timed launch, every read of the grid that differs
# from the one before (launch-N.reads: its seconds, then the grid's colours), and the picture learnt (learnt).
# The game chooses its renderer itself, unless RENDERER names one. With BUILD naming a folder of programs, they are
# played, and nothing is built.
set -eu
cd "$(dirname "$0")/../.."
tool=launch_in_a_window
runs=${1:-5}
. tools/drive/in_a_window.sh
[ -n "${BUILD:-}" ] || cmake --build --preset release -j "${JOBS:-3}" --target velmora-watch > /dev/null
open_display
launch() {
  rm -rf "$work/data"
  mkdir -p "$work/data"
  "$build/velmora-watch" "$@" "$build/velmora" --data-dir "$work/data" ${RENDERER:+--renderer "$RENDERER"}
}
launch learn 6 > "$work/pictures"
[ -z "${READS:-}" ] || { mkdir -p "$READS" && cp "$work/pictures" "$READS/learnt"; }
times=
for run in $(seq 1 "$runs"); do
  line=$(launch time "$work/pictures" ${READS:+--reads "$READS/launch-$run.reads"})
  echo "launch $run: first picture after ${line% *} s, the title after ${line#* } s"
  times="$times ${line#* }"
done
echo "$times" | tr ' ' '\n' | grep . | sort -n | awk '{t[NR] = $1} END {printf "the title, median of %d: %.3f s\n", NR, t[int((NR + 1) / 2)]}'
echo "on $(nproc) cores of $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
