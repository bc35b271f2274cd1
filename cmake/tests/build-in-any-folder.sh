#!/usr/bin/env bash
# The build's own commands take their paths as words, so the suite builds in a folder whose path
# holds any letter a file system allows, and makes nothing outside its build folder. Each custom
# command of the build files asks CMake to quote its words (VERBATIM), and the build configured in
# a folder named with blanks, parentheses, "&", a quote, brackets and glob letters, from a source
# folder of such a name (whose files the build files find by globbing), runs the commands that
# copy help topics and libraries beside the programs, and a second build compiles nothing.
# Usage: build-in-any-folder.sh SOURCE_DIR SCRATCH_PARENT C_COMPILER CXX_COMPILER
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d "$2/any-folder.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0

# Every add_custom_command and add_custom_target call that runs a command, from its name to its
# closing parenthesis.
unquoted=$(find "$source_dir" \( -name .git -o -name CMakeFiles \) -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print |
  while read -r file; do
    awk -v file="$file" '
      !call && /add_custom_(command|target)[ \t]*\(/ { call = 1; depth = 0; text = ""; line = NR }
      call {
        text = text $0 "\n"
        for (i = 1; i <= length($0); ++i) {
          c = substr($0, i, 1)
          if (c == "(") ++depth
          else if (c == ")" && --depth == 0) {
            if (text ~ /COMMAND/ && text !~ /VERBATIM/) print file ":" line
            call = 0
            break
          }
        }
      }' "$file"
  done)
if [[ -n "$unquoted" ]]; then
  echo "FAILED: custom commands without VERBATIM, whose paths the shell would split:"
  echo "$unquoted"
  failures=$((failures + 1))
else
  echo "ok: every custom command quotes its words"
fi

# The source is reached through a link of such a name, as CMake takes the path it is given.
parent="$scratch/Ordinationen (Kapitel 3) & Anna's [Daten] *?"
build="$parent/build"
mkdir -p "$build"
ln -s "$source_dir" "$parent/gradix"
if ! cmake -S "$parent/gradix" -B "$build" -G Ninja -DCMAKE_C_COMPILER="$3" -DCMAKE_CXX_COMPILER="$4" \
     -DGRADIX_TESTS=OFF -DGRADIX_BENCHMARKS=OFF -DGRADIX_RENDER_PROGRAMS=OFF >"$scratch/configure.log" 2>&1; then
  echo "FAILED: configuring in $build"
  cat "$scratch/configure.log"
  exit 1
fi
# The help topics go beside both desktop programs, the loess library beside the graphing one, and
# the front-end's pictures are compiled from their resource file.
if cmake --build "$build" --target gradwin_help gradplot_help gradplot_beside_loess gradwin_icons >"$scratch/build.log" 2>&1 &&
   [[ -n "$(ls -A "$build/frontend/app/help/gradwin" 2>/dev/null)" ]] &&
   [[ -f "$build/frontend/app/libloess.so" ]]; then
  echo "ok: the build's commands ran in $build"
else
  echo "FAILED: the build's commands in $build"
  cat "$scratch/build.log"
  failures=$((failures + 1))
fi
# Built again, nothing is compiled: ninja finds every object as up to date, though its compiler
# named the folders in the object's dependencies.
if cmake --build "$build" --target gradplot_beside_loess gradwin_icons >"$scratch/again.log" 2>&1 &&
   ! grep -q 'Building C' "$scratch/again.log"; then
  echo "ok: a second build compiled nothing"
else
  echo "FAILED: a second build compiled again:"
  cat "$scratch/again.log"
  failures=$((failures + 1))
fi
made=$(ls -A "$parent" | tr '\n' ' ')
if [[ "$made" != "build gradix " ]]; then
  echo "FAILED: the build made files outside its folder: $(ls -A "$parent" | tr '\n' ' ')"
  failures=$((failures + 1))
fi
[[ "$failures" == 0 ]]
