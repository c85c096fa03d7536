#!/bin/sh
# Plays the game on a small disk of its own, as a phone whose storage runs out: a new game is begun on a disk that
# fills up under it, the advisor must say that nothing can be saved, and once there is room again the progress made
# meanwhile must be on the disk; quitting while it is full must ask first. A new game begun on a disk that is full
# from the start must be offered as "Continue" once there was room. Then the same disk is made read-only, and the
# game must name the folder that it cannot write at once. Exits 0 only when all of it holds.
#
#   tools/drive/full_disk.sh [SIZE_KB]      (needs root to mount a tmpfs, jq, base64 and gunzip)
#
# It plays build/dev's driver, or the one in the folder that BUILD names (as build/sanitize/bin). SIZE=720x1600 plays
# on another screen; SHOTS=FOLDER keeps a picture of each message there.
set -eu
cd "$(dirname "$0")/../.."
drive=${VELMORA_DRIVE:-${BUILD:-build/dev/bin}/velmora-drive}
[ -x "$drive" ] || { echo "full_disk: no driver at $drive: build it with cmake --preset dev && cmake --build --preset dev --target velmora-drive, or name another with BUILD=build/release/bin after make build" >&2; exit 1; }
# A new game begins with the old guard's battle in the burning village, played as the journeys play it.
new_game="include $PWD/tests/journeys/first_battle.drive"
size=${SIZE:-750x1334}
shots=${SHOTS:-}
work=$(mktemp -d)
disk=$work/disk
mkdir -p "$disk"
if [ "$(id -u)" -ne 0 ] || ! mount -t tmpfs -o "size=${1:-8192}k" velmora-small-disk "$disk" 2>/dev/null; then
  echo "full_disk: playing on a small disk of its own needs a tmpfs mounted, and that needs root; nothing was played" >&2
  rm -rf "$work"
  exit 2
fi
trap 'exec 3>&-; umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT

# A driver that has stopped reads no more; what is said to it then is lost, not fatal.
trap '' PIPE
failures=0
fail() {
  echo "full_disk: $*"
  failures=$((failures + 1))
}
fill() { dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true; }
make_room() { rm -f "$disk/filler"; }
shot() { [ -z "$shots" ] || say "shot $shots/$1_$size.png"; }

# The driver reads its lines as they are said, and answers each `heard` on a line of its own.
start() {
  data=$1
  rm -f "$work/in"
  mkfifo "$work/in"
  stdbuf -oL "$drive" --data-dir "$data" --size "$size" < "$work/in" > "$work/out" 2>&1 &
  game=$!
  exec 3> "$work/in"
  asked=0
}
say() { printf '%s\n' "$@" >&3 2>/dev/null || true; }
# Waits until the driver has played every line said so far; false when it stopped on the way.
settled() {
  asked=$((asked + 1))
  say heard
  while [ "$(grep -c '^heard' "$work/out")" -lt "$asked" ]; do
    kill -0 "$game" 2>/dev/null || return 1
    sleep 0.2
  done
}
finish() {
  exec 3>&-
  wait "$game" || fail "$1: the driver failed: $(why)"
}
why() { grep -m1 -A2 FAILED "$work/out" || tail -3 "$work/out"; }
save_of() { base64 -d "$1/PlayerSavedData.sd" | gunzip | jq -c "$2"; }

# The disk fills up under a new game.
start "$disk/full"
# The server in the game's process keeps its database and its files on the same disk, and refuses what it cannot
# write, which the game is told.
say 'allow "database or disk is full"' 'allow "Could not upload to cloud"' 'tap "New Game"' "$new_game" 'wait "Choose" 60'
settled || fail "the game did not start on the small disk: $(why)"
fill
say 'tap Wren/selectButton' 'wait HomeScene/homeCanvas 20' 'wait "*has no room left*" 30'
shot disk_full
say 'tap "Ok"'
if settled; then
  [ ! -f "$disk/full/PlayerSavedData.sd" ] || fail "the disk was not full: a save was written"
  make_room
  say 'wait "*saved again*" 30'
  shot saved_again
  say 'tap "Ok"'
  settled || fail "the save was not written once there was room: $(why)"
  [ "$(save_of "$disk/full" '.playerData.characters[0].baseId' 2>/dev/null)" = 279 ] ||
    fail "the hero chosen while the disk was full is not in the save"

  # While a lesson plays, the back key does nothing: the first stage's lesson, which points at the stage, is skipped
  # and its popup closed, so that back on the home asks whether to quit.
  say 'tap stage1/button' 'wait "Enemies"' 'wait "Skip" 10' 'tap "Skip"' 'gone MaskScene/inputMask 10' back \
    'gone "Enemies" 10'
  settled || fail "the first stage's lesson could not be skipped: $(why)"
  # Quitting while it is full asks, and quitting with room again goes.
  fill
  say back 'tap "Yes"' 'wait "*If you quit now, it is lost*" 10'
  shot quit_unsaved
  say 'tap "Keep playing"' 'run 2'
  settled || fail "the player could not keep playing: $(why)"
  make_room
  say back 'tap "Yes"' 'run 3'
else
  fail "a full disk was not told: $(why)"
fi
finish "the full disk"
[ -f "$disk/full/PlayerSavedData.sd" ] && save_of "$disk/full" .playerData.name > /dev/null ||
  fail "the save does not read after the quit"

# A disk that is full from the start: the new game plays offline, and once there is room its hero is kept, so the
# next start offers to continue it.
fill
start "$disk/full_at_start"
say 'allow "database or disk is full"' 'allow "The server could not start"' 'allow "finishLoadingWithFirebaseError"' \
  'allow "Could not upload to cloud"' 'tap "New Game"' "$new_game" 'wait "Choose" 60' 'tap Wren/selectButton' \
  'wait HomeScene/homeCanvas 20' 'wait "*has no room left*" 30' 'tap "Ok"'
settled || fail "a new game on a disk full from the start was not told: $(why)"
make_room
say 'wait "*saved again*" 30' 'tap "Ok"'
settled || fail "the new game was not saved once there was room: $(why)"
finish "the disk full from the start"
start "$disk/full_at_start"
say 'wait "Continue" 60'
settled || fail "the next start does not offer to continue the game begun on a full disk: $(why)"
finish "the start after the full disk"

# A folder that cannot be written is named at once.
mkdir -p "$disk/locked"
mount -o remount,ro "$disk"
start "$disk/locked"
say 'wait "Cannot save" 10'
shot unwritable_folder
say look
settled || fail "a read-only folder was not named at once: $(why)"
grep -q "cannot write in its folder $disk/locked" "$work/out" || fail "the message does not name the folder"
say 'tap "Quit"' 
finish "the read-only folder"
mount -o remount,rw "$disk"

echo "full_disk: $failures failures"
[ "$failures" -eq 0 ]
