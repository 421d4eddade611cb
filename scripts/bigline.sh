#!/usr/bin/env bash
# Imports a plain-text file whose single line is longer than 2 GB, which is too
# slow and too large for the unit tests. The line is a run of letters broken
# by a digit every MiB, and ends in " zebra"; the import must give exactly the
# two words and the file must be left as it was. Needs about 7 GB of memory
# and 3 GB of disk in $TMPDIR (default /tmp).
#
#   scripts/bigline.sh [BUILD_DIR]     (default build; build-asan runs it under ASan)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -x "$build/bin/vantrel-cli" ] || scripts/build.sh "$build"

work=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-bigline-XXXXXX")
trap 'rm -rf "$work"' EXIT

block=$((1 << 20))
blocks=2100
head -c $((block - 1)) /dev/zero | tr '\0' 'a' >"$work/block"
printf '1' >>"$work/block"
for ((i = 0; i < blocks; i++)); do cat "$work/block"; done >"$work/big.txt"
printf ' zebra\n' >>"$work/big.txt"
size=$(stat -c %s "$work/big.txt")
sum=$(cksum <"$work/big.txt")
echo "importing one line of $size bytes"

start=$(date +%s)
ASAN_OPTIONS=detect_leaks=1 "$build/bin/vantrel-cli" pack "$work/big.txt" "$work/words.txt"
echo "imported and exported in $(($(date +%s) - start)) s"

expected="$(head -c $((block - 1)) /dev/zero | tr '\0' 'a')"$'\r\n'"zebra"$'\r\n'
if [ "$(cat "$work/words.txt"; echo .)" != "$expected." ]; then
  echo "FAIL: the words differ: $(head -c 80 "$work/words.txt" | od -c | head -3)"
  exit 1
fi
if [ "$(cksum <"$work/big.txt")" != "$sum" ]; then
  echo "FAIL: the source file changed"
  exit 1
fi
echo "OK: two words, the source file unchanged"
