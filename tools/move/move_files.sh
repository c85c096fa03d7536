#!/bin/sh
# Moves files of src to another folder and rewrites every include of them over src, tests and tools, as one commit of
# gathering a feature's files does it:
#
#   tools/move/move_files.sh OLD NEW [OLD NEW ...]
#
# OLD and NEW are paths below src: a folder (every file below it moves, keeping its place inside), a file, or a file's
# name without its ending (its header and its source move together). The moves are `git mv`, so that history follows
# them; the files whose includes changed are formatted again, since their includes sort anew. Nothing is built: build
# and test before committing. A test stays where it stands, in the mirror of its file's old place.
set -eu
cd "$(dirname "$0")/../.."

if [ $# -eq 0 ] || [ $(($# % 2)) -ne 0 ]; then
  echo "usage: $0 OLD NEW [OLD NEW ...] (paths below src)" >&2
  exit 2
fi

pairs=$(mktemp)
trap 'rm -f "$pairs"' EXIT

# One line "old new" for each file to move, both below src.
while [ $# -gt 0 ]; do
  old=${1%/}
  new=${2%/}
  shift 2
  if [ -d "src/$old" ]; then
    (cd src && git ls-files "$old") | while read -r file; do
      echo "$file $new${file#"$old"}"
    done >> "$pairs"
  elif [ -f "src/$old" ]; then
    echo "$old $new" >> "$pairs"
  elif [ -f "src/$old.h" ] || [ -f "src/$old.cpp" ]; then
    for ending in h cpp; do
      [ -f "src/$old.$ending" ] && echo "$old.$ending $new.$ending" >> "$pairs"
    done
  else
    echo "$0: src/$old is no folder or file of src" >&2
    exit 1
  fi
done

# Refuse before anything moves: a place already taken, or a file that is not under git.
while read -r old new; do
  if [ -e "src/$new" ]; then
    echo "$0: src/$new is there already" >&2
    exit 1
  fi
  if ! git ls-files --error-unmatch "src/$old" > /dev/null 2>&1; then
    echo "$0: src/$old is not under git" >&2
    exit 1
  fi
done < "$pairs"

while read -r old new; do
  mkdir -p "$(dirname "src/$new")"
  git mv "src/$old" "src/$new"
done < "$pairs"

# A sed script that turns each moved header's include into the new one (the dots of a path taken as dots), and the
# includes to look for.
script=$(mktemp)
names=$(mktemp)
trap 'rm -f "$pairs" "$script" "$names"' EXIT
grep '\.h ' "$pairs" | while read -r old new; do
  printf 's|#include "%s"|#include "%s"|\n' "$(printf '%s' "$old" | sed 's/\./\\./g')" "$new" >> "$script"
  printf '#include "%s"\n' "$old" >> "$names"
done

if [ -s "$names" ]; then
  changed=$(git grep -lF -f "$names" -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'tools/*.h' 'tools/*.cpp' || true)
  if [ -n "$changed" ]; then
    for file in $changed; do
      sed -i -f "$script" "$file"
    done
    # The includes sort anew under their new names.
    clang-format-19 -i $changed
  fi
fi
echo "$(wc -l < "$pairs") files moved"
