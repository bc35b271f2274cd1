#!/usr/bin/env bash
# Installs what the build needs, then configures and builds the suite into a build folder:
# scripts/build.sh [BUILD_DIR [CMAKE OPTIONS...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
shift || true
"$root/scripts/install-deps.sh"
# glibc's malloc asks for transparent huge pages only where told: clang compiles about a sixth
# faster with its heap in them (GCC keeps most of its memory outside malloc and gains little).
export GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1"
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
