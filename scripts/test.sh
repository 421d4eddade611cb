#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then runs the core
# and command-line tests again under AddressSanitizer (with leak checks) and
# UndefinedBehaviorSanitizer, replays the fuzz corpora and fuzzes each target
# briefly. Any failure, sanitizer report or fuzz finding fails the run.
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
