#!/usr/bin/env bash
# Seeds of the fuzzers from the example data: make-seeds.sh OUTPUT_FOLDER [BUILD_FOLDER]
# With a build folder (a fuzzing build, or one with the tests), the engine's own CON and SOL
# files of an example run and the project, graph and diagram-settings files that the fuzzers
# write in their seed mode are added.
# Files that the graphing program saved (fuzz/make-saved-seeds.sh), and damaged ones that once
# broke it, are kept in fuzz/seeds/; scripts/fuzz.sh adds those folders.
set -euo pipefail
examples=$(cd "$(dirname "$0")/../examples" && pwd)
out=$1
build=${2:-}
mkdir -p "$out/reader" "$out/format" "$out/engine" "$out/con" "$out/import" "$out/project" "$out/graph" \
         "$out/settings" "$out/matrix" "$out/clipboard"
n=0
for file in "$examples"/*.dta; do
  n=$((n + 1))
  # The first byte chooses the entries' blocks and interactions.
  for choice in 0 7; do printf "\\x0$choice" | cat - "$file" > "$out/reader/seed$n-$choice"; done
  # The format line and the records under it (a free-format file has no format to read by).
  if sed -n 2p "$file" | grep -q '^ *('; then sed -n '2p;4,12p' "$file" > "$out/format/seed$n"; fi
done
# A CON file over the example data, renamed as the engine fuzzer writes them.
con=$(sed -e 's/^ valley_species.dta / species.dta        /' -e 's/^ valley_env.dta / env.dta        /' \
          -e 's/^ valley_cov.dta / cov.dta        /' "$examples/valley.con")
for species in valley_species.dta valley_species_cond.dta; do
  { printf '%s\n@@@@\n' "$con"; cat "$examples/$species"; printf '\n@@@@\n'; cat "$examples/valley_env.dta";
    printf '\n@@@@\n'; cat "$examples/valley_cov.dta"; } > "$out/engine/$species"
done
cp "$examples/valley.con" "$out/con/valley.con"

# The first samples of the species data as a table copied from a spreadsheet (labels in the
# first row and column), for two layouts of the clipboard converter; and their distances.
table=$(awk 'NR > 3 && $1 ~ /^[0-9]+$/ && $1 > 0 && $1 <= 6 { printf "S%s", $1; for (k = 2; k <= 11; ++k) printf "\t%s", $k; print "" }' \
          "$examples/valley_species.dta")
header=$(printf '\tsp%s' 1 2 3 4 5 6 7 8 9 10)
for choice in 0 12; do { printf "\\x$(printf %02x $choice)"; printf '%s\n%s\n' "$header" "$table"; } > "$out/clipboard/seed-$choice"; done
printf 'S1\tS2\tS3\tS4\tS5\n0\t1.5\t2\t3.25\t4\n1.5\t0\t1\t2\t3\n2\t1\t0\t1.5\t2\n3.25\t2\t1.5\t0\t1\n4\t3\t2\t1\t0\n' \
  > "$out/matrix/plain"
printf '\tS1\tS2\tS3\tS4\nS1\t0\t1\t2\t3\nS2\t1\t0\t1\t2\nS3\t2\t1\t0\t1\nS4\t3\t2\t1\t0\n' > "$out/matrix/labelled"


[ -n "$build" ] || exit 0
build=$(cd "$build" && pwd)
# A run of the engine on the example: its CON file, and with it the SOL file for the import.
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
cp "$examples"/*.dta "$run"
printf '0\n1\n0\nvalley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n5\n' > "$run/typed.in"
(cd "$run" && GRADIXINI= "$build/engine/gradix" < typed.in > typed.out 2>&1)
cp "$run/GRADIX.CON" "$out/con/engine.con"
{ cat "$run/GRADIX.CON"; printf '@@@@\n'; cat "$run/run.sol"; } > "$out/import/cca"
# DCA runs, with and without downweighting of rare species (passive environmental data): their
# CON files over the example data, for the engine fuzzer.
for weighting in 0 1; do
  mkdir "$run/dca$weighting"
  cp "$examples"/*.dta "$run/dca$weighting"
  printf '0\n1\n0\nvalley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n7\n1\n26\n4\n0\n\n\n\n\n\n\n\n\n%s\n' \
    "$weighting" > "$run/dca$weighting/typed.in"
  (cd "$run/dca$weighting" && GRADIXINI= "$build/engine/gradix" < typed.in > typed.out 2>&1)
  { sed -e 's/^ valley_species.dta / species.dta        /' -e 's/^ valley_env.dta / env.dta        /' \
        "$run/dca$weighting/GRADIX.CON"
    printf '@@@@\n'; cat "$examples/valley_species.dta"; printf '\n@@@@\n'; cat "$examples/valley_env.dta";
    printf '\n@@@@\n'; } > "$out/engine/dca-weighting$weighting"
done
# Fuzzers that write a seed of their own: the libFuzzer target, or in a build without it the
# target's seed check.
write_seed() {
  local program="$build/fuzz/fuzz_$1"
  [[ -x "$program" ]] || program="$build/fuzz/seedcheck_$1"
  GRADIX_FUZZ_SEED="$2" "$program"
}
write_seed project_file "$out/project/seed.gpw"
write_seed graph_file "$out/graph/seed.gph"
write_seed diagram_settings "$out/settings/seed.gpo"
