#!/usr/bin/env bash
# Runs accessibility_tree.py on the window VANTREL under a virtual X display in
# a D-Bus session of its own. Exits 77 (a skipped test) when a tool it needs is
# missing; scripts/setup.sh python3-pyatspi at-spi2-core xvfb dbus installs them.
set -euo pipefail
here=$(dirname "$0")
for tool in xvfb-run dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "skipped: python3-pyatspi is not installed"
  exit 77
fi
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "skipped: at-spi2-core is not installed"
  exit 77
fi
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-screen 0 1600x1000x24" \
  dbus-run-session -- /usr/bin/python3 "$here/accessibility_tree.py" "$1"
