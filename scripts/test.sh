#!/usr/bin/env bash
# Installs what the build needs, then builds and runs every test twice: in a plain build
# and under AddressSanitizer and UndefinedBehaviorSanitizer; between the two, each fuzzer
# runs for 30 seconds in a clang build (scripts/fuzz.sh, which also makes longer runs).
# Compiler warnings are errors here, though not in a user's own build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)

"$root/scripts/build.sh" "$root/build" -DGRADIX_WERROR=ON
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure

"$root/scripts/fuzz.sh" 30

"$root/scripts/build.sh" "$root/build-sanitize" -DGRADIX_WERROR=ON -DGRADIX_SANITIZE=ON -DGRADIX_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" -j "$jobs" --output-on-failure
