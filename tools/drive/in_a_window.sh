# What the scripts that play the game in a real window share; they source it from the project's folder, with `tool`
# set to their own name. It checks for the X tools, builds the release game and the driver with JOBS parallel jobs (3
# by default, so as not to take every core), makes a scratch folder `work`, picks a display that no other is using
# (two games on one would tap each other's windows) and, on leaving, stops the game and the display that the script
# started (`game`, `screen`) and removes the folder.
for needed in Xvfb xdotool; do
  command -v "$needed" > /dev/null || { echo "$tool: $needed is missing (apt-get install xvfb xdotool)" >&2; exit 1; }
done
cmake --preset release > /dev/null
cmake --build --preset release -j "${JOBS:-3}" --target velmora velmora-drive > /dev/null
work=$(mktemp -d)
number=$((170 + $$ % 100))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
display=:$number
game=
screen=
finish() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  [ -z "$screen" ] || kill "$screen" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
trap "exit 1" INT TERM
