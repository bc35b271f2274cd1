#!/usr/bin/env bash
# Renders every window, dialog and page of the desktop programs to PNG files, offscreen:
#   scripts/screenshots.sh [OUTPUT_FOLDER [BUILD_DIR]]
# Each program has a "<name>_screenshots" target that writes its windows into the folder;
# add yours to the list below.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/screenshots"}
build=${2:-"$root/build"}
targets=(gradwin_log_screenshots gradwin_screenshots)

[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j4 --target "${targets[@]}"
mkdir -p "$out"
for target in "${targets[@]}"; do
  program=$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)
  QT_QPA_PLATFORM=offscreen "$program" "$out"
done
ls "$out"/*.png
