#!/usr/bin/env bash
# Installs what the build needs, builds the suite and reads the bundled example data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
"$root/build/reader/gradread" "$root/examples/valley_species.dta"
