#!/usr/bin/env bash
# Draws the graph model's sample sheets, ordination diagrams and XY diagrams (a scatter with series,
# GLM, GAM and loess response curves, a loess surface as contours, sample pies) and attribute plots
# (symbols, pies of the species, GLM contours) of the bundled example (a CCA, an RDA, a PCA and,
# as an indirect analysis with environmental variables, a DCA run by the console engine; the
# CCA's species classified by their height in valley_traits.txt) through the QPainter back end
# into PNG files:
# scripts/render-graphs.sh [--documents] [BUILD_DIR]; the pictures land in BUILD_DIR/renders/.
# With --documents each diagram is also saved there as a graph file, with the project of the
# selections and the diagram settings (fuzz/make-saved-seeds.sh keeps some as fuzzer seeds).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
documents=()
if [ "${1:-}" = --documents ]; then
  documents=(--documents)
  shift
fi
build=${1:-"$root/build"}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
build=$(cd "$build" && pwd)
cmake --build "$build" -j4 --target render_sheets render_diagrams gradix >/dev/null
QT_QPA_PLATFORM=offscreen "$build/grapher/plots/render_sheets" "$build/renders"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for analysis in 5 2 1 7; do
  mkdir -p "$work/$analysis"
  cp "$root/examples/valley_species.dta" "$root/examples/valley_env.dta" "$root/examples/valley_traits.txt" \
    "$work/$analysis/"
  # The PCA (1) is of the species alone.
  environment=valley_env.dta
  [ "$analysis" = 1 ] && environment=
  (cd "$work/$analysis" &&
    printf '0\n0\nvalley_species.dta\n\n%s\nrun.out\nrun.sol\n%s\n' "$environment" "$analysis" |
    GRADIXINI= "$build/engine/gradix" >typed.out 2>&1)
done
QT_QPA_PLATFORM=offscreen "$build/grapher/commands/render_diagrams" "${documents[@]}" "$build/renders" "$work/5/GRADIX.CON" "$work/2/GRADIX.CON" \
  "$work/1/GRADIX.CON" "$work/7/GRADIX.CON"
