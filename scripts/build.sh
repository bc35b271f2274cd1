#!/usr/bin/env bash
# Configures and builds the suite into a build folder: scripts/build.sh [BUILD_DIR [CMAKE OPTIONS...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
shift || true
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
