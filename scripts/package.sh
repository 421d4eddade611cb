#!/usr/bin/env bash
# Installs what is missing, builds a Release copy of Vantrel for /usr in
# build-package/ with Debian's compiler and linker flags (all hardening on),
# and makes the Debian package vantrel_VERSION_ARCH.deb there with cpack;
# prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
dir=build-package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DVANTREL_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" -j "$(nproc)" >/dev/null
rm -f "$dir"/vantrel_*.deb
if ! (cd "$dir" && cpack -G DEB >cpack.log 2>&1); then
  cat "$dir/cpack.log" >&2
  exit 1
fi
ls "$PWD/$dir"/vantrel_*.deb
