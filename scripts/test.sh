#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then runs the core
# and command-line tests again under AddressSanitizer (with leak checks) and
# UndefinedBehaviorSanitizer, replays the fuzz corpora and fuzzes each target
# briefly; last, builds the Debian package and checks it, its desktop entry
# and its AppStream metadata. Any failure, sanitizer report, fuzz finding or
# lintian error fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The Qt window's tests stay out of the sanitized build: Qt's own allocations
# would drown the leak report.
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
scripts/build.sh build-asan -DVANTREL_SANITIZE=ON -DVANTREL_APP=OFF
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

# About a minute of fuzzing in all: 12 seconds for each of the five targets.
scripts/fuzz.sh 12
ctest --test-dir build-fuzz/fuzz --output-on-failure -j "$(nproc)"

# The Debian package and the desktop's metadata. A check whose tool is missing
# says so and is skipped.
installed() {
  command -v "$1" >/dev/null && return 0
  echo "skipped: $2 ($1 not installed)"
  return 1
}
if installed desktop-file-validate "checking the desktop entry"; then
  desktop-file-validate src/app/vantrel.desktop
  echo "desktop entry: valid"
fi
if installed appstreamcli "checking the AppStream metadata"; then
  appstreamcli validate --no-net src/app/org.vantrel.Vantrel.metainfo.xml
fi
if installed dpkg-shlibdeps "building and checking the package"; then
  deb=$(scripts/package.sh)
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  dpkg-deb -x "$deb" "$root"

  # Everything under /usr, owned by root; directories and programs 0755, other
  # files 0644.
  odd=$(dpkg-deb -c "$deb" | awk '
    $2 != "root/root" || $6 !~ /^\.\/usr\// ||
    !($1 ~ /^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--|lrwxrwxrwx)$/) { print }')
  if [ -n "$odd" ]; then
    echo "FAIL: package entries with unexpected owners, modes or places:"
    echo "$odd"
    exit 1
  fi
  # The desktop entry's program and icon are in the package, the program
  # finds its dictionary through the link and solves as the tested build does,
  # and the manual pages are those in docs/.
  entry="$root/usr/share/applications/vantrel.desktop"
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  hicolor="$root/usr/share/icons/hicolor"
  [ -x "$root/usr/bin/$program" ] || { echo "FAIL: no /usr/bin/$program"; exit 1; }
  [ -f "$hicolor/scalable/apps/$icon.svg" ] || { echo "FAIL: no scalable icon $icon"; exit 1; }
  file "$hicolor/256x256/apps/$icon.png" | grep -q 'PNG image data, 256 x 256' ||
    { echo "FAIL: no 256-pixel icon $icon"; exit 1; }
  if ! cmp <("$root/usr/bin/vantrel-cli" solve) <(build/bin/vantrel-cli solve); then
    echo "FAIL: the packaged vantrel-cli solves differently"
    exit 1
  fi
  # The answer words of every size lie beside the programs: generate finds them there.
  for size in 3 4 5 6 7 8; do
    generate=(generate --size "$size" --seed 7 --count 2 --answers)
    if ! cmp <("$root/usr/bin/vantrel-cli" "${generate[@]}") <(build/bin/vantrel-cli "${generate[@]}"); then
      echo "FAIL: the packaged vantrel-cli generates differently at size $size"
      exit 1
    fi
  done
  # The sheet renderer lies beside vantrel-cli, and the package brings the
  # libraries it needs.
  if ! "$root/usr/bin/vantrel-cli" sheet --rows ABGTW,UARLP,APTLA,SIILC,PESHN -o "$root/sheet.pdf" ||
    [ "$(head -c 5 "$root/sheet.pdf")" != "%PDF-" ]; then
    echo "FAIL: the packaged vantrel-cli makes no sheet"
    exit 1
  fi
  rm "$root/sheet.pdf"
  for page in vantrel vantrel-cli; do
    if ! zcat "$root/usr/share/man/man1/$page.1.gz" | cmp - "docs/$page.1"; then
      echo "FAIL: the package's manual page $page.1 is not docs/$page.1"
      exit 1
    fi
  done
  echo "package contents: as expected"
  if installed appstreamcli "checking the package's AppStream files"; then
    appstreamcli validate-tree --no-net "$root"
  fi
  if installed lintian "checking the package with lintian"; then
    # Errors fail the run (lintian's exit status); warnings are printed.
    lintian --fail-on error "$deb"
    echo "lintian: no errors"
  fi
fi
