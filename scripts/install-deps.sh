#!/usr/bin/env bash
# Installs the Debian packages that building and testing the suite need; does nothing when all are there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build
  libgtest-dev libgmock-dev libbenchmark-dev
  liblapack-dev libblas-dev
  clang libclang-rt-dev lld
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libpng-dev zlib1g-dev
  # Unicode's rules for text (clusters, cells, right-to-left order, Arabic joining), and Unicode's
  # own test data, which the text tests hold the rules to.
  libicu-dev unicode-data
  xvfb xauth poppler-utils fonts-dejavu-core fonts-noto-mono
  # Names in Chinese, Japanese and Korean are drawn with it: the fonts above hold no such letters.
  fonts-wqy-microhei
  # And names in Thai, Indic, Armenian, Georgian, Ethiopic and Cherokee letters, Arabic and Hebrew
  # in serif faces, and emoji, in outlines a PDF keeps.
  fonts-freefont-ttf fonts-symbola
  libwmf-bin libreoffice-draw-nogui ghostscript
  # The sources from which a test makes a locale it needs (a decimal comma) in a folder of its own.
  locales
  strace
  # The tests rerun the R scripts whose numbers they keep, and hold the engine to them.
  r-base-core r-cran-vegan r-cran-gam
)
# A package counts as there by its state alone, whatever its selection: one the user holds
# ("hold ok installed") is installed, and is never passed to apt-get, which could change it. A
# package of several architectures has a line for each.
missing=()
for p in "${packages[@]}"; do
  states=$(dpkg-query -W -f='${db:Status-Status}\n' "$p" 2>/dev/null || true)
  grep -qx installed <<<"$states" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
# Root installs them itself; another user through sudo, the one step that needs it.
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "These packages are missing, and sudo is not installed: install them as root" \
      "(apt-get install ${missing[*]})" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
