#!/usr/bin/env bash
# Files the graphing program really saves, as committed fuzzer seeds: fuzz/make-saved-seeds.sh [BUILD_DIR]
# Graphs of the bundled example saved through the program's own save code
# (scripts/render-graphs.sh --documents, in BUILD_DIR, by default build/), a few of each kind,
# go to fuzz/seeds/graph/, the project of the example's selections to fuzz/seeds/project/ and the
# diagram settings to fuzz/seeds/settings/. scripts/fuzz.sh starts each fuzzer from them as well.
# Run it again when the files' format changes and commit what it writes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
"$root/scripts/render-graphs.sh" --documents "$build" >/dev/null
renders=$(cd "$build/renders" && pwd)
seeds="$root/fuzz/seeds"
mkdir -p "$seeds/graph" "$seeds/project" "$seeds/settings"
# Species and samples with classes and series, envelopes, an arrow biplot, a t-value biplot,
# GLM, GAM and loess curves, a loess surface as contours, a scatter with series and attribute
# plots with GLM contours and with pies: each kind of object once, in the smaller diagrams.
graphs=(species-samples-classes-series samples-envelopes linear-biplot t-value-biplot xy-response-curves
        xyz-loess-contours xy-species-scatter-series attribute-glm-contours results-attribute-pies)
for name in "${graphs[@]}"; do cp "$renders/$name.gph" "$seeds/graph/$name.gph"; done
cp "$renders/selections.gpw" "$seeds/project/selections.gpw"
cp "$renders/diagram-settings.gpo" "$seeds/settings/diagram-settings.gpo"
du -ch "$seeds/graph/"*.gph "$seeds/project/"* "$seeds/settings/"* | tail -1
