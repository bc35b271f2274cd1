#!/usr/bin/env bash
# Installs what the build needs, then builds and runs every test twice: in a plain build
# and under AddressSanitizer and UndefinedBehaviorSanitizer; between the two, each fuzzer
# runs for 30 seconds in a clang build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)

"$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure

# The libFuzzer targets, in a clang build whose libraries are instrumented, each run for 30
# seconds from the example data; the corpus found so far is kept in the build folder.
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DGRADIX_FUZZ=ON -DGRADIX_TESTS=OFF \
  -DGRADIX_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  >/dev/null
cmake --build "$root/build-fuzz" -j "$jobs" --target gradix fuzz_reader_entries fuzz_format fuzz_engine fuzz_con_reader \
  fuzz_grapher_import fuzz_project_file fuzz_graph_file fuzz_distance_matrix fuzz_clipboard
seeds="$root/build-fuzz/seeds"
rm -rf "$seeds"
"$root/fuzz/make-seeds.sh" "$seeds" "$root/build-fuzz"
for fuzzer in reader_entries:reader format:format engine:engine con_reader:con grapher_import:import \
  project_file:project graph_file:graph distance_matrix:matrix clipboard:clipboard; do
  name=${fuzzer%%:*}
  corpus="$root/build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  "$root/build-fuzz/fuzz/fuzz_$name" -max_total_time=30 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$root/build-fuzz/crash-$name-" "$corpus" "$seeds/${fuzzer##*:}"
done

"$root/scripts/build.sh" "$root/build-sanitize" -DGRADIX_SANITIZE=ON -DGRADIX_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" -j "$jobs" --output-on-failure
