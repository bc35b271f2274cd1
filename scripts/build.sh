#!/usr/bin/env bash
# Configures and builds the suite into a build folder: scripts/build.sh [BUILD_DIR [CMAKE OPTIONS...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
shift || true
# glibc's malloc asks for transparent huge pages only where told: clang compiles about a sixth
# faster with its heap in them (GCC keeps most of its memory outside malloc and gains little).
export GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1"
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
