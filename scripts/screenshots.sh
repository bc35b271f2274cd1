#!/usr/bin/env bash
# Renders every window, dialog and page built so far to PNG files in build/screenshots/, so
# that a person can look at them: scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
out="$build/screenshots"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

# The front-end's setup wizard, page by page.
cmake --build "$build" -j4 --target wizard_screenshots >/dev/null
"$build/frontend/wizardui/wizard_screenshots" "$out"

echo "Screenshots in $out"
