#!/usr/bin/env bash
# Seeds of the fuzzers from the example data and the CON files the front-end writes over it:
# make-seeds.sh OUTPUT_FOLDER [BUILD_FOLDER]
# With a build folder (a fuzzing build, or one with the tests), the engine's own CON files and
# the SOL files of runs, in both layouts, the data files the data tools save, and the project,
# graph and diagram-settings files that the fuzzers write in their seed mode are added.
# Files that the graphing program saved (fuzz/make-saved-seeds.sh), and damaged ones that once
# broke it, are kept in fuzz/seeds/; scripts/fuzz.sh adds those folders.
set -euo pipefail
examples=$(cd "$(dirname "$0")/../examples" && pwd)
# CON files over the example data as the front-end writes them (its writer's test holds them
# byte for byte).
written=$(cd "$(dirname "$0")/../frontend/project/tests/con" && pwd)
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
# The engine fuzzer's input: a CON file over the example data (CON_FILE SPECIES_FILE), the data
# files renamed as the fuzzer writes them.
engine_input() {
  sed -e 's/^ valley_species.dta / species.dta        /' -e 's/^ valley_env.dta / env.dta        /' \
      -e 's/^ valley_cov.dta / cov.dta        /' "$1"
  printf '@@@@\n'; cat "$examples/$2"; printf '\n@@@@\n'; cat "$examples/valley_env.dta"
  printf '\n@@@@\n'; cat "$examples/valley_cov.dta"; printf '\n@@@@\n'
}
for species in valley_species.dta valley_species_cond.dta; do
  engine_input "$examples/valley.con" "$species" > "$out/engine/$species"
done
# Partial, detrended, hybrid and weighted analyses, a permutation test in blocks and a forward
# selection, as the front-end writes them.
for project in cca_partial_covariable_products dcca_segments hybrid_cca_piecewise ca_weights_deletions \
               mc_series_in_blocks fs_auto_k9; do
  engine_input "$written/$project.con" valley_species.dta > "$out/engine/$project"
done
cp "$examples/valley.con" "$out/con/valley.con"
# Blocks of a permutation test are counted from the covariable data, which that fuzzer never reads,
# and a test's file of permutations must be there, which that fuzzer never has.
for con in "$written"/*.con; do [[ "$con" == *in_blocks* || "$con" == *from_file* ]] || cp "$con" "$out/con/"; done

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
run=$(mktemp -d "$build/seed-runs.XXXXXX")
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
  engine_input "$run/dca$weighting/GRADIX.CON" valley_species.dta > "$out/engine/dca-weighting$weighting"
done
# The SOL files of analyses the front-end wrote (supplementary variables, a hybrid, segments,
# a PCA), with their CON files naming it as the import fuzzer writes it.
for project in cca_supplementary_variables hybrid_rda dcca_segments pca; do
  mkdir "$run/$project"
  cp "$examples"/*.dta "$written/$project.con" "$run/$project"
  (cd "$run/$project" && GRADIXINI= "$build/engine/gradix" "$project.con" > typed.out 2>&1)
  { sed 's/^ valley\.sol / run.sol    /' "$written/$project.con"; printf '@@@@\n'; cat "$run/$project/valley.sol"; } \
    > "$out/import/$project"
done
mkdir "$run/compact"
cp "$examples"/*.dta "$run/compact"
{ printf '*GRADIX defaults but the compact SOL layout\n0\n \t\n  \n  \n'
  printf '%s\n' 0 25 2 2 2 26 4 0 0 1 0 1 0 3 4 1 0 0 1 7 " GRADIX.CON" " " " " " " " run.out" " run.sol" \
    " SPEC_ENV.TAB" "2 2 2 2 2 2 2 2" "*ENDGRADIX"; } > "$run/compact/GRADIX.INI"
printf '0\n1\n0\nvalley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n5\n' > "$run/compact/typed.in"
(cd "$run/compact" && GRADIXINI= "$build/engine/gradix" < typed.in > typed.out 2>&1)
# The reader reads the sample scores of a SOL file in either layout: the CCA's in the tabbed one
# and in the compact one that the initialization file chooses.
printf '\x00' | cat - "$run/run.sol" > "$out/reader/sol-tabbed"
printf '\x00' | cat - "$run/compact/run.sol" > "$out/reader/sol-compact"
# The data files that pastgrad, gradmerg and distord save, for the reader and the format
# interpreter; gradmerg's TAB table is one for a spreadsheet, and so for the clipboard converter.
mkdir "$run/tools"
"$build/fuzz/saved_tool_files" "$examples" "$run/tools" 2> "$run/tools.messages" ||
  { cat "$run/tools.messages" >&2; exit 1; }
printf '\x00' | cat - "$run/tools/merged-tab.dta" > "$out/clipboard/merged-tab"
for name in pastgrad merged pcoa; do
  printf '\x00' | cat - "$run/tools/$name.dta" > "$out/reader/$name"
  sed -n '2p;4,12p' "$run/tools/$name.dta" > "$out/format/$name"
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
