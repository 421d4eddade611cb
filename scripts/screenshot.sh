#!/usr/bin/env bash
# Builds Vantrel into build/ (or the folder given as $1) and opens the window
# with the bundled dictionary on a virtual X display. It saves the window with
# the grid's menu open to docs/screenshot-menu.png, enters the first puzzle of
# `vantrel-cli generate --seed 7` through that menu, clicks "Find possible
# solution words" and "Search for solutions", and saves docs/screenshot.png;
# then it picks "Print…" and saves the print preview of that puzzle's sheet
# to docs/screenshot-print.png; it types the built-in puzzle's words into
# "Make from my words…" and saves the dialog to docs/screenshot-make.png;
# last the same as docs/screenshot.png with the first 8 x 8 and 4 x 4 puzzles
# of `generate --size 8 --seed 7` and `--size 4`, saved as
# docs/screenshot-8x8.png and -4x4.png; and the window of the 4 x 4 puzzle
# in the Fusion style with a dark palette as docs/screenshot-dark.png.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
scripts/setup.sh
scripts/build.sh "$dir"
out=docs/screenshot.png
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" "$dir/bin/vantrel_screenshot" "$out"
else
  QT_QPA_PLATFORM=offscreen "$dir/bin/vantrel_screenshot" "$out"
fi
echo "Saved $out and docs/screenshot-{menu,print,make,8x8,4x4,dark}.png"
