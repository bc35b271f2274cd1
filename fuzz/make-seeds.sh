#!/usr/bin/env bash
# Seeds of the fuzzers from the example data: make-seeds.sh OUTPUT_FOLDER
set -euo pipefail
examples=$(cd "$(dirname "$0")/../examples" && pwd)
out=$1
mkdir -p "$out/reader" "$out/format" "$out/engine"
n=0
for file in "$examples"/*.dta; do
  n=$((n + 1))
  # The first byte chooses the entries' blocks and interactions.
  for choice in 0 7; do printf "\\x0$choice" | cat - "$file" > "$out/reader/seed$n-$choice"; done
  # The format line and the records under it.
  sed -n '2p;4,12p' "$file" > "$out/format/seed$n"
done
# A CON file over the example data, renamed as the engine fuzzer writes them.
con=$(sed -e 's/^ valley_species.dta / species.dta        /' -e 's/^ valley_env.dta / env.dta        /' \
          -e 's/^ valley_cov.dta / cov.dta        /' "$examples/valley.con")
for species in valley_species.dta valley_species_cond.dta; do
  { printf '%s\n@@@@\n' "$con"; cat "$examples/$species"; printf '\n@@@@\n'; cat "$examples/valley_env.dta";
    printf '\n@@@@\n'; cat "$examples/valley_cov.dta"; } > "$out/engine/$species"
done
