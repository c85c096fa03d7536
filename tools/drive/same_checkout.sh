# Sourced by the scripts that play many runs of the driver. The driver reads the game's content, and the runs their
# scripts and saves, from this checkout as they play: a driver built before the sources last changed, or a checkout
# changed while the runs play (a rebase, an edit), plays content that its code was not built for, and fails where the
# game would not, as with an "unknown key" of a content file read by code older than the key. Both are refused.

# Fails, naming a source newer than the driver, when the driver was not built again since the sources changed.
built_from_checkout() {
  newer=$(find src tools/drive -newer "$1" -type f \( -name '*.cpp' -o -name '*.h' \) \
    ! -path src/app/main.cpp | head -n 1)
  [ -z "$newer" ] || { echo "$1 is older than $newer: build it again" >&2; return 1; }
}

# Fails, naming a file, when the game's content or journeys, or the driver `$2` and its libraries, changed since the
# file `$1` was made: what a run reads as it plays. The sources are read only by a build.
checkout_still() {
  changed=$(find content tests/journeys "$2" "$(dirname "$2")/../lib" -newer "$1" -type f | head -n 1)
  [ -z "$changed" ] || { echo "$changed changed while the runs played: their verdicts mix two games" >&2; return 1; }
}
