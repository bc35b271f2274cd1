#!/usr/bin/env bash
# Exports the example biplot and contour plot, and an RDA species-environment biplot and a loess
# surface as contours made from a console engine run of the bundled example, in every picture
# format and has independent readers turn each file into a PNG for a person to compare:
#   scripts/export-readers.sh [OUTPUT_FOLDER [BUILD_DIR]]
# PNG and BMP files are read back by the toolkit's image readers (libpng for PNG), Illustrator
# files by Ghostscript with the operator definitions of scripts/ai-operators.ps, placeable
# metafiles by wmf2svg (libwmf-bin), enhanced metafiles and the SVGs by LibreOffice headless,
# whose PDFs pdftoppm rasterises. wmf2svg stretches the drawn objects' own extent onto the
# header's frame, so its picture is also checked against LibreOffice's reading of the same file.
# The readers differ on dotted hairlines (the ordination's zero lines): LibreOffice leaves them
# out of placeable metafiles, and it and wmf2svg draw them solid elsewhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/export-readers"}
build=${2:-"$root/build"}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
build=$(cd "$build" && pwd)
cmake --build "$build" --target export_samples gradix >/dev/null
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/examples/valley_species.dta" "$root/examples/valley_env.dta" "$work/"
(cd "$work" && printf '0\n0\nvalley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n2\n' |
  GRADIXINI= "$build/engine/gradix" >typed.out 2>&1)
"$build/grapher/plots/export_samples" "$out" "$work/GRADIX.CON"
profile="$work/office"
office() {
  soffice -env:UserInstallation="file://$profile" --headless --convert-to pdf --outdir "$out" "$@" >/dev/null 2>&1
}
for name in biplot contour rda-biplot loess-contours; do
  # CMYK turned into RGB by PostScript's own rule, not through a colour profile.
  gs -q -dSAFER -dBATCH -dNOPAUSE -dUseFastColor -sDEVICE=png16m -r100 -sPAPERSIZE=a4 -dFIXEDMEDIA \
    -sOutputFile="$out/$name.ai.read.png" "$root/scripts/ai-operators.ps" "$out/$name.ai"
  wmf2svg -o "$out/$name.wmf.svg" "$out/$name.wmf"
  cp "$out/$name.emf" "$out/$name-emf.emf"
  cp "$out/$name.wmf" "$out/$name-wmf.wmf"
  office "$out/$name-emf.emf" "$out/$name.wmf.svg" "$out/$name-wmf.wmf"
  pdftoppm -png -r 100 -singlefile "$out/$name-emf.pdf" "$out/$name.emf.read"
  pdftoppm -png -r 100 -singlefile "$out/$name.wmf.pdf" "$out/$name.wmf.read"
  pdftoppm -png -r 100 -singlefile "$out/$name-wmf.pdf" "$out/$name.wmf-office.read"
done
ls "$out"/*.read.png
