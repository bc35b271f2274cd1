#!/usr/bin/env bash
# Every seed the fuzzers start from reaches the code its fuzzer is meant for: the seeds made
# from the examples (make-seeds.sh) and those kept in seeds/, each run once through its
# fuzzer's target by BUILD_DIR/fuzz/seedcheck_NAME, which names a seed that stops short.
# Usage: check-seeds.sh BUILD_DIR
set -euo pipefail
fuzz=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
# The scratch folder is the build's, never the user's TMPDIR, which may name no folder.
scratch=$(mktemp -d "$build/seedcheck.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
"$fuzz/make-seeds.sh" "$scratch/seeds" "$build"
failed=0
while read -r name folder; do
  folders=("$scratch/seeds/$folder")
  [[ -d "$fuzz/seeds/$folder" ]] && folders+=("$fuzz/seeds/$folder")
  printf 'seedcheck_%s: ' "$name"
  # The targets work in a folder of their own under TMPDIR, which goes with the scratch folder.
  TMPDIR="$scratch" "$build/fuzz/seedcheck_$name" "${folders[@]}" || failed=1
done < <(grep -v '^#' "$fuzz/fuzzers.list")
exit "$failed"
