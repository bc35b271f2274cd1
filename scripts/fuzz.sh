#!/usr/bin/env bash
# Runs each libFuzzer target for a while: scripts/fuzz.sh [SECONDS_PER_FUZZER [BUILD_DIR]]
# (default 30 seconds, as many fuzzers at a time as there are processors).
# Without BUILD_DIR the targets are built with clang into build-fuzz/, their libraries
# instrumented; with it, they are built in that folder, which must be a clang build configured
# with GRADIX_FUZZ=ON (scripts/test.sh passes its sanitized build). Each fuzzer starts from the
# example data and the files the programs save of it (fuzz/make-seeds.sh) and from the files the
# graphing program saved that are kept in fuzz/seeds/ (fuzz/make-saved-seeds.sh), and keeps the
# corpus it finds in BUILD_DIR/corpus/,
# so a longer run (scripts/fuzz.sh 3600) goes on from where the last one stopped. A crash is kept as
# BUILD_DIR/crash-NAME-* and ends the script with a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=${2:-}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [SECONDS_PER_FUZZER [BUILD_DIR]]" >&2; exit 2; }

# One line a fuzzer: its name (fuzz/fuzz_NAME) and its seed folder (fuzz/make-seeds.sh, and
# fuzz/seeds/ where that has one of the same name).
mapfile -t fuzzers < <(grep -v '^#' "$root/fuzz/fuzzers.list")

if [[ -z "$build" ]]; then
  "$root/scripts/install-deps.sh"
  build="$root/build-fuzz"
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DGRADIX_FUZZ=ON -DGRADIX_SANITIZE=ON \
    -DGRADIX_TESTS=OFF -DGRADIX_BENCHMARKS=OFF >/dev/null
elif ! grep -q '^GRADIX_FUZZ:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "$0: $build is not a build configured with GRADIX_FUZZ=ON" >&2
  exit 2
fi
build=$(cd "$build" && pwd)
source "$root/scripts/sanitizer-options.sh"

targets=()
for fuzzer in "${fuzzers[@]}"; do targets+=("fuzz_${fuzzer%% *}"); done
cmake --build "$build" -j "$(nproc)" --target gradix saved_tool_files "${targets[@]}"
seeds="$build/seeds"
rm -rf "$seeds"
"$root/fuzz/make-seeds.sh" "$seeds" "$build"

# Each fuzzer is one process; its output goes to BUILD_DIR/fuzz-logs/NAME.log and its exit
# status beside it, shown once all have ended so that their outputs do not mix.
logs="$build/fuzz-logs"
rm -rf "$logs"
mkdir -p "$logs"
run_fuzzer() {
  local name=$1 seed_folder=$2
  local corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  local folders=("$corpus" "$seeds/$seed_folder")
  [[ -d "$root/fuzz/seeds/$seed_folder" ]] && folders+=("$root/fuzz/seeds/$seed_folder")
  local status=0
  # The fuzzer's scratch folder is made under this one, in the build folder (the user's TMPDIR may
  # name no folder), which goes once it has ended: libFuzzer stops a timed run without running the
  # program's cleanup.
  local scratch
  scratch=$(mktemp -d "$build/fuzz-scratch.XXXXXX")
  TMPDIR="$scratch" "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crash-$name-" "${folders[@]}" >"$logs/$name.log" 2>&1 || status=$?
  rm -rf "$scratch"
  echo "$status" >"$logs/$name.status"
}
running=0
for fuzzer in "${fuzzers[@]}"; do
  if ((running >= $(nproc))); then
    wait -n || true
    running=$((running - 1))
  fi
  run_fuzzer "${fuzzer%% *}" "${fuzzer##* }" &
  running=$((running + 1))
done
wait

failed=0
for fuzzer in "${fuzzers[@]}"; do
  name=${fuzzer%% *}
  status=$(cat "$logs/$name.status")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log")
  if [[ "$status" == 0 ]]; then
    echo "fuzz_$name: ${runs:-?} runs in ${seconds} s, no fault"
  else
    cat "$logs/$name.log"
    echo "fuzz_$name: FAILED (exit status $status); log in $logs/$name.log" >&2
    failed=1
  fi
done
exit "$failed"
