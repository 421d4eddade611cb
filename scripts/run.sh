#!/usr/bin/env bash
# Installs what is missing, builds, and starts the window program with its
# bundled dictionary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/bin/Vantrel "$@"
