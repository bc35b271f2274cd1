#!/usr/bin/env bash
# Renders the windows, dialogs and pages of the desktop programs to PNG files for people to look
# at: scripts/screenshots.sh [BUILD_DIR [OUTPUT_DIR]] (default build/ and build/screenshots/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-"$build/screenshots"}
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

# The graphing program's project dialogs, some of them on a partial RDA of the bundled example.
cmake --build "$build" --target gradplot_screens gradix graddatc >/dev/null
run="$out/gradplot-example"
rm -rf "$run" && mkdir -p "$run"
cp "$root"/examples/valley_*.dta "$run/"
printf '0\n0\nvalley_species.dta\nvalley_cov.dta\nvalley_env.dta\nrun.out\nrun.sol\n2\n' |
  (cd "$run" && GRADIXINI= "$build/engine/gradix" >/dev/null)
cp "$build/reader/entries/libgraddatc.so" "$build/grapher/forms/"
"$build/grapher/forms/gradplot_screens" "$out" "$run/GRADIX.CON"

ls "$out"
