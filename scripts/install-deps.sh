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
  locales strace
  # The tests rerun the R scripts whose numbers they keep, and hold the engine to them.
  r-base-core r-cran-vegan r-cran-gam
)
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
# A comma-decimal locale, under which a test checks that the desktop programs keep reading
# and writing numbers with a decimal point.
if ! locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; then
  echo "Making the locale de_DE.UTF-8"
  $sudo_cmd localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
