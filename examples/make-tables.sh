#!/usr/bin/env bash
# Writes the benchmark tables into examples/generated/ (not in version control):
#   medium: 1,000 samples x 300 species, full and condensed form, with env and covariables
#   large:  25,000 samples x 5,000 species, condensed form, with env and covariables
# Usage: examples/make-tables.sh [seed]   (default seed 20240517)
set -euo pipefail
examples="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$examples")"
build="$root/build"
seed="${1:-20240517}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target gradgen
gradgen="$build/examples/gradgen"

out="$examples/generated"
mkdir -p "$out"
"$gradgen" --samples 1000 --species 300 --seed "$seed" --form full --out "$out/medium" --env --cov
"$gradgen" --samples 1000 --species 300 --seed "$seed" --form condensed --out "$out/medium"
"$gradgen" --samples 25000 --species 5000 --seed "$seed" --form condensed --out "$out/large" --env --cov
