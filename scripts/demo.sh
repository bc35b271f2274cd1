#!/usr/bin/env bash
# Installs what the build needs, builds the console engine and the reader's print program, and
# runs the engine on the bundled example: it replays examples/valley.con in build/demo/, where
# its output files appear.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target gradix gradread
demo="$root/build/demo"
mkdir -p "$demo"
cp "$root"/examples/valley_*.dta "$root/examples/valley.con" "$demo/"
cd "$demo"
"$root/build/engine/gradix" valley.con
cat output.log
echo
echo "Output in $demo: output.log (screen), valley.out (print file), valley.sol (SOL file), SPEC_ENV.TAB"
"$root/build/reader/gradread" valley_species.dta 3
