#!/usr/bin/env bash
# Installs what the build needs, then builds and runs every test twice: in a plain GCC build
# with compiler warnings as errors (though not in a user's own build), and in a clang build
# under AddressSanitizer and UndefinedBehaviorSanitizer. The sanitized build also holds the
# fuzzers, each of which then runs for 30 seconds (scripts/fuzz.sh, which also makes longer runs).
# Each stage's start is logged with the time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stage() { echo "== $(date -u +%H:%M:%S) $*"; }
# A test program that skips a test still passes as a whole: name each skipped test after the run.
list_skipped() {
  local skipped
  skipped=$(grep -h '^\[  SKIPPED \] [^ ]* ([0-9]* ms)$' "$1/Testing/Temporary/LastTest.log" | sort -u || true)
  [[ -z "$skipped" ]] || printf 'Skipped tests:\n%s\n' "$skipped"
}

stage "installing dependencies"
"$root/scripts/install-deps.sh"
jobs=$(nproc)
# Many tests wait a while (a box left open, a program starting): two tests a processor and one
# more keep them busy.
test_jobs=$((2 * jobs + 1))

# The plain build carries no debug information: no report of its tests names a line, while the
# sanitized build's reports take their files and lines from its line tables (-g1). -O1 keeps
# GCC's warnings that need optimisation (those that follow values through a function) for less
# compiling than -O2; the results are the same, as no option here lets the compiler reorder
# floating-point arithmetic.
plain_flags="-O1 -DNDEBUG"
# Each source is compiled alone in one build, so a source that misses an include fails there,
# and in unity units (sources as one unit, their shared headers read once) in the other, which
# costs about half as much. Clang without optimisation compiles a source alone for less than
# GCC at -O1 does, so the sanitized build compiles every source alone and the plain build in
# units of 16 sources.
stage "plain build"
"$root/scripts/build.sh" "$root/build" -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  -DGRADIX_TEST_UNITY_BUILD=ON -DGRADIX_WERROR=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=${plain_flags}" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=${plain_flags}"
stage "plain tests"
ctest --test-dir "$root/build" -j "$test_jobs" --output-on-failure
list_skipped "$root/build"

# The sanitized build leaves out the benchmarks and the programs that render pictures for people,
# which no test runs; those are compiled alone in the plain build.
stage "sanitized build"
CC=clang CXX=clang++ "$root/scripts/build.sh" "$root/build-sanitize" -DCMAKE_UNITY_BUILD=OFF -DGRADIX_TEST_UNITY_BUILD=OFF \
  -DGRADIX_SANITIZE=ON -DGRADIX_FUZZ=ON \
  -DGRADIX_BENCHMARKS=OFF -DGRADIX_RENDER_PROGRAMS=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
stage "sanitized tests"
# ctest starts the tests that took longest first once it knows their times: a first sanitized run
# takes them from the plain run, so that no long test is left to run alone at the end.
sanitized_costs="$root/build-sanitize/Testing/Temporary/CTestCostData.txt"
if [[ ! -f "$sanitized_costs" && -f "$root/build/Testing/Temporary/CTestCostData.txt" ]]; then
  mkdir -p "$(dirname "$sanitized_costs")"
  cp "$root/build/Testing/Temporary/CTestCostData.txt" "$sanitized_costs"
fi
source "$root/scripts/sanitizer-options.sh"
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" -j "$test_jobs" --output-on-failure
list_skipped "$root/build-sanitize"

stage "fuzzers"
"$root/scripts/fuzz.sh" 30 "$root/build-sanitize"
stage "done"
