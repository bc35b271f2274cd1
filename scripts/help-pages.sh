#!/usr/bin/env bash
# Writes gradplot's dialog help pages from the dialogs themselves into grapher/app/help (or the
# folder given), with the topics.map and index.html lines of a dialog that has none yet:
#   scripts/help-pages.sh [HELP_FOLDER [BUILD_DIR]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-"$root/grapher/app/help"}
build=${2:-"$root/build"}
export QT_QPA_PLATFORM=offscreen

[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j4 --target gradplot_help_pages
"$build/grapher/app/helppages/gradplot_help_pages" "$folder"
