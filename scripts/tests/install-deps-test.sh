#!/usr/bin/env bash
# scripts/install-deps.sh judges each package by dpkg's state alone: a package the user holds is
# there, and only the packages that are not installed reach apt-get. dpkg, apt-get, sudo and id are
# stood in for by small programs that answer as dpkg does for a held package and record what the
# script asks of apt-get. Usage: install-deps-test.sh SCRATCH_PARENT
set -euo pipefail
script="$(cd "$(dirname "$0")/.." && pwd)/install-deps.sh"
scratch=$(mktemp -d "$1/install-deps.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
bin="$scratch/bin"
mkdir "$bin"

# dpkg-query -W -f=FORMAT PACKAGE, as dpkg answers: the held package is "hold ok installed" in
# ${Status} and "installed" in ${db:Status-Status}; the missing one is not known.
cat >"$bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
format=${2#-f=}
package=$3
[[ "$package" == "$MISSING" ]] && { echo "dpkg-query: no packages found matching $package" >&2; exit 1; }
selection=install
[[ "$package" == "$HELD" ]] && selection=hold
format=${format//'${Status}'/"$selection ok installed"}
format=${format//'${db:Status-Status}'/installed}
printf "$format"
FAKE
printf '#!/bin/sh\necho "$*" >>"$CALLS"\n' >"$bin/apt-get"
printf '#!/bin/sh\necho "$USER_ID"\n' >"$bin/id"
chmod +x "$bin"/*
# Nothing else is on the path: a sudo or apt-get of the machine's must never be reached.
for tool in bash sh grep env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done

failures=0
# case: user id, held package, missing package, whether sudo is there, expected status, expected
# apt-get calls
check() {
  local name=$1 user=$2 held=$3 missing=$4 sudo=$5 status=$6 calls=$7
  : >"$scratch/calls"
  rm -f "$bin/sudo"
  if [[ "$sudo" == yes ]]; then printf '#!/bin/sh\n"$@"\n' >"$bin/sudo" && chmod +x "$bin/sudo"; fi
  local got=0
  PATH="$bin" USER_ID=$user HELD=$held MISSING=$missing CALLS="$scratch/calls" \
    "$bin/bash" "$script" >"$scratch/out" 2>&1 || got=$?
  local made
  made=$(cat "$scratch/calls")
  if [[ "$got" != "$status" || "$made" != "$calls" ]]; then
    echo "FAILED: $name: exit $got (expected $status), apt-get calls [$made] (expected [$calls])"
    cat "$scratch/out"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}
check "a held package as a user without sudo" 1000 ninja-build "" no 0 ""
check "a held package as root" 0 qt6-base-dev "" no 0 ""
check "a missing package beside a held one, as root" 0 ninja-build cmake no 0 \
  "$(printf 'update\ninstall -y --no-install-recommends cmake')"
check "a missing package beside a held one, through sudo" 1000 ninja-build cmake yes 0 \
  "$(printf 'update\ninstall -y --no-install-recommends cmake')"
check "a missing package without sudo" 1000 ninja-build cmake no 1 ""
grep -q "apt-get install cmake)" "$scratch/out" || { echo "FAILED: the missing package is not named"; failures=$((failures + 1)); }
[[ "$failures" == 0 ]]
