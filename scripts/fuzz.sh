#!/usr/bin/env bash
# Runs each libFuzzer target for a while: scripts/fuzz.sh [SECONDS_PER_FUZZER] (default 30).
# The targets are built with clang into build-fuzz/, their libraries instrumented; each starts
# from the example data and keeps the corpus it finds in build-fuzz/corpus/, so a longer run
# (scripts/fuzz.sh 3600) goes on from where the last one stopped. A crash is kept as
# build-fuzz/crash-NAME-* and ends the script with a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [SECONDS_PER_FUZZER]" >&2; exit 2; }

# One line a fuzzer: its name (fuzz/fuzz_NAME) and its seed folder (fuzz/make-seeds.sh).
fuzzers=(
  "reader_entries reader"
  "format format"
  "engine engine"
  "con_reader con"
  "grapher_import import"
  "project_file project"
  "graph_file graph"
  "distance_matrix matrix"
  "clipboard clipboard"
)

targets=()
for fuzzer in "${fuzzers[@]}"; do targets+=("fuzz_${fuzzer%% *}"); done
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DGRADIX_FUZZ=ON -DGRADIX_TESTS=OFF \
  -DGRADIX_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  >/dev/null
cmake --build "$root/build-fuzz" -j "$(nproc)" --target gradix "${targets[@]}"
seeds="$root/build-fuzz/seeds"
rm -rf "$seeds"
"$root/fuzz/make-seeds.sh" "$seeds" "$root/build-fuzz"
for fuzzer in "${fuzzers[@]}"; do
  name=${fuzzer%% *}
  corpus="$root/build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  "$root/build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$root/build-fuzz/crash-$name-" "$corpus" "$seeds/${fuzzer##* }"
done
