#!/usr/bin/env bash
# Exports the example biplot and contour plot in every picture format and has independent
# readers turn each file into a PNG for a person to compare:
#   scripts/export-readers.sh [OUTPUT_FOLDER [BUILD_DIR]]
# PNG and BMP files are read back by the toolkit's image readers (libpng for PNG), placeable
# metafiles by wmf2svg (libwmf-bin), enhanced metafiles and the SVGs by LibreOffice headless,
# whose PDFs pdftoppm rasterises. wmf2svg stretches the drawn objects' own extent onto the
# header's frame, so its picture is also checked against LibreOffice's reading of the same file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/export-readers"}
build=${2:-"$root/build"}
cmake --build "$build" --target graph_export_samples >/dev/null
mkdir -p "$out"
out=$(cd "$out" && pwd)
"$build/grapher/graph/export/graph_export_samples" "$out"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
office() {
  soffice -env:UserInstallation="file://$profile" --headless --convert-to pdf --outdir "$out" "$@" >/dev/null 2>&1
}
for name in biplot contour; do
  wmf2svg -o "$out/$name.wmf.svg" "$out/$name.wmf"
  cp "$out/$name.emf" "$out/$name-emf.emf"
  cp "$out/$name.wmf" "$out/$name-wmf.wmf"
  office "$out/$name-emf.emf" "$out/$name.wmf.svg" "$out/$name-wmf.wmf"
  pdftoppm -png -r 100 -singlefile "$out/$name-emf.pdf" "$out/$name.emf.read"
  pdftoppm -png -r 100 -singlefile "$out/$name.wmf.pdf" "$out/$name.wmf.read"
  pdftoppm -png -r 100 -singlefile "$out/$name-wmf.pdf" "$out/$name.wmf-office.read"
done
ls "$out"/*.read.png
