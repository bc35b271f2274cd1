#!/usr/bin/env bash
# Renders the windows, dialogs and pages of the desktop programs to PNG files for people to look
# at: scripts/screenshots.sh [BUILD_DIR [OUTPUT_DIR]] (default build/ and build/screenshots/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
out=${2:-"$build/screenshots"}
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

# The graphing program's project dialogs.
cmake --build "$build" --target gradplot_screens >/dev/null
"$build/grapher/forms/gradplot_screens" "$out"

ls "$out"
