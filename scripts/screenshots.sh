#!/usr/bin/env bash
# Renders every window, dialog and page of the desktop programs to PNG files, offscreen:
#   scripts/screenshots.sh [OUTPUT_FOLDER [BUILD_DIR]]
# Each program has a "<name>_screenshots" target that writes its windows into the folder;
# add yours to the list below.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/screenshots"}
build=${2:-"$root/build"}
targets=(distord_screenshots gradmerg_screenshots pastgrad_screenshots wizard_screenshots gradwin_log_screenshots
  gradwin_screenshots gradwin_run_screenshots gradplot_export_screenshots)
export QT_QPA_PLATFORM=offscreen

[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
build=$(cd "$build" && pwd)
cmake --build "$build" -j4 --target "${targets[@]}" gradplot_screens gradplot_screenshots gradplot_view_screenshots gradix graddatc
mkdir -p "$out"
out=$(cd "$out" && pwd)
for target in "${targets[@]}"; do
  program=$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)
  "$program" "$out"
done

# The graphing program's project dialogs, some of them on a partial RDA of the bundled example.
run="$out/gradplot-example"
rm -rf "$run" && mkdir -p "$run"
cp "$root"/examples/valley_*.dta "$run/"
printf '0\n0\nvalley_species.dta\nvalley_cov.dta\nvalley_env.dta\nrun.out\nrun.sol\n2\n' |
  (cd "$run" && GRADIXINI= "$build/engine/gradix" >/dev/null)
"$build/grapher/forms/gradplot_screens" "$out" "$run/GRADIX.CON"
# The graphing program's windows, with a project made from the same run.
cp "$run/GRADIX.CON" "$run/program.con"
"$build/grapher/app/gradplot_screenshots" "$out" "$run/program.con"
# The graph view, the tree views, the summaries and the print preview; the printed PDF as PNG.
"$build/grapher/app/views/gradplot_view_screenshots" "$out" "$run/GRADIX.CON"
pdftoppm -r 60 -png -singlefile "$out/gradplot-graph-print.pdf" "$out/gradplot-graph-print"

ls "$out"/*.png
