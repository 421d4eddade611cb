#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vantrel need,
# and any further packages named as arguments, skipping the update and the
# install when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev fonts-liberation xdg-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth dbus-daemon at-spi2-core python3-pyatspi
  librsvg2-bin
  dpkg-dev file desktop-file-utils appstream lintian
  groff-base
  # Debian's largest American list, which the tests of every puzzle size solve over.
  wamerican-insane
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
