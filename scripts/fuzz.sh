#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/ (clang, ASan and UBSan) and runs
# each for SECONDS, JOBS at a time (default 1), then prints for each target
# its executions, its coverage (libFuzzer's cov and ft) and any finding.
# Exits 1 when a target found a crash, a sanitizer report, a leak or a hang.
#
#   scripts/fuzz.sh [-j JOBS] SECONDS [TARGET...]
#
# New inputs collect in build-fuzz/corpus/TARGET, seeded from fuzz/corpus/TARGET;
# findings land in build-fuzz/findings/TARGET/ and rerun without libFuzzer:
#   build-fuzz/bin/TARGET_replay build-fuzz/findings/TARGET/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=1
if [ "${1:-}" = "-j" ]; then
  jobs="$2"
  shift 2
fi
seconds="${1:?usage: scripts/fuzz.sh [-j JOBS] SECONDS [TARGET...]}"
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(packed_dictionary plain_text settings text_reader lookup collection candidate_scan)

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_FUZZ=ON \
  -DVANTREL_SANITIZE=ON -DVANTREL_APP=OFF -DVANTREL_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/%/_fuzzer}" "${targets[@]/%/_replay}" \
  >/dev/null

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

run_target() {
  local target="$1"
  local corpus="$build/corpus/$target" findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings" "$build/logs"
  local options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
                 -artifact_prefix="$findings/")
  # The line reader's buffer holds 64 KiB; longer inputs reach its edges.
  [ "$target" = text_reader ] && options+=(-max_len=140000)
  # A few hundred words: enough for the import's word sets to grow, and short
  # enough for more than a thousand inputs a second.
  [ "$target" = plain_text ] && options+=(-max_len=4096)
  # A few hundred words: more than the 128 entries of a run past which the
  # lookup keeps a table by second letter.
  [ "$target" = lookup ] && options+=(-max_len=2048)
  # Past the longest line a collection holds, 4,096 bytes.
  [ "$target" = collection ] && options+=(-max_len=12000)
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  # The target's scratch files, in memory where there is a /dev/shm.
  local scratch
  scratch=$(mktemp -d "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/vantrel-fuzz-XXXXXX")
  VANTREL_FUZZ_TMP="$scratch" "$build/bin/${target}_fuzzer" "${options[@]}" "$corpus" \
    "fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1 || true
  rm -rf "$scratch"
}

report() {
  local target="$1" log="$build/logs/$1.log"
  local done execs cov ft found
  done=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(sed -n 's/.*DONE .*cov: \([0-9]*\).*/\1/p' <<<"$done")
  ft=$(sed -n 's/.*DONE .*ft: \([0-9]*\).*/\1/p' <<<"$done")
  found=$(find "$build/findings/$target" -type f -newer "$build/logs/$target.started" | sort)
  if [ -z "$done" ] || [ -n "$found" ]; then
    echo "$target: FINDING after ${execs:-?} executions"
    grep -E 'ERROR:|SUMMARY:|check failed|runtime error' "$log" | head -5 | sed 's/^/    /'
    for f in $found; do echo "    input: $f"; done
    echo "    log: $log"
    return 1
  fi
  printf '%-18s %10s executions  cov %5s  ft %6s  %ss  no finding\n' \
    "$target:" "$execs" "$cov" "$ft" "$seconds"
}

for target in "${targets[@]}"; do
  mkdir -p "$build/logs" "$build/findings/$target"
  touch "$build/logs/$target.started"
done
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

status=0
for target in "${targets[@]}"; do
  report "$target" || status=1
done
exit "$status"
