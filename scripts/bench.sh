#!/usr/bin/env bash
# Builds Vantrel for speed and prints a table of its figures, each a ratio
# against a baseline measured side by side in the same run, with its upper
# bound and PASS or MISS:
#   - lookups, loading and heap in process (Google Benchmark) against a hash
#     set, a sorted vector and reading the file;
#   - whole processes: `vantrel-cli solve` against bench/limit_solve on four
#     grids and against a plain Python program on the built-in puzzle;
#     `generate` against bench/limit_generate, and on every core against one
#     thread; the peak memory of `info` against the file; a solve and a
#     lookup on inputs that once made them linear, against the same work on
#     a well-ordered list; the plain-text import against bench/limit_import
#     and `tr | tr | sort -u`; the window's start against a build of an
#     earlier revision.
# Every compared pair must give the same output, else the script fails.
#
#   scripts/bench.sh [benchmark flags]
#
# QUICK=1 runs each timing 3 times instead of 7 and the in-process benchmarks
# briefly; BASE_REV names the revision the window's start is compared with
# (default: the last one before the output-sensitive search and the lazy
# load); JOBS caps the build's parallel jobs. VANTREL_CLI names another
# vantrel-cli to measure in the whole-process rows instead of this tree's,
# for a table from before a change: after one run, the one beside the
# window's baseline, build-bench-base/build/bin/vantrel-cli (the in-process
# rows and the window's still measure this tree).
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's largest American word list is the large case; it is not part of the
# project. GNU time gives a process's peak memory; Python runs an everyday
# baseline.
scripts/setup.sh wamerican-insane time python3
large_list=/usr/share/dict/american-english-insane

quick=${QUICK:-0}
runs=7
# The in-process benchmarks repeat, interleaved at random, and each figure is
# the median of its repetitions.
bench_flags=(--benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
  --benchmark_report_aggregates_only=true)
if [ "$quick" = 1 ]; then
  runs=3
  bench_flags=(--benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
    --benchmark_report_aggregates_only=true --benchmark_min_time=0.05)
fi
jobs=${JOBS:-$(nproc)}
base_rev=${BASE_REV:-822dde9}

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVANTREL_BENCH=ON -DVANTREL_APP=OFF \
  -DVANTREL_TESTS=OFF >/dev/null
cmake --build build-bench -j "$jobs" >/dev/null
bin=build-bench/bin
cli=$(realpath "${VANTREL_CLI:-$bin/vantrel-cli}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
table=$work/table.txt

# The rows of the table; vantrel_bench writes its own in the same columns.
header() {
  printf "%-9s %-52s %10s %8s %-4s  %s\n" list figure measured target "" "compared" >>"$table"
}
# row LIST FIGURE A B TARGET UNIT: A / B against the upper bound TARGET; A and
# B in seconds (UNIT s), milliseconds (ms) or kilobytes (KB). An A of ">LIMIT" (a run that timed
# out) gives at least LIMIT / B, a MISS.
row() {
  awk -v list="$1" -v fig="$2" -v a="$3" -v b="$4" -v t="$5" -v unit="$6" 'BEGIN {
    if (a ~ /^>/) {
      printf "%-9s %-52s %9s %8s %-4s  %s\n", list, fig, sprintf(">%.0fx", substr(a, 2) / b), \
        "<= " t, "MISS", sprintf("over %s / %.3g s", substr(a, 2), b)
      exit
    }
    r = a / b
    if (unit == "s" && b < 1) detail = sprintf("%.1f / %.1f ms", a * 1e3, b * 1e3)
    else if (unit == "s") detail = sprintf("%.3g / %.3g s", a, b)
    else if (unit == "ms") detail = sprintf("%.1f / %.1f ms", a, b)
    else detail = sprintf("%.0f / %.0f %s", a, b, unit)
    printf "%-9s %-52s %9.2fx %8s %-4s  %s\n", list, fig, r, "<= " t, r <= t ? "PASS" : "MISS", detail
  }' >>"$table"
}
# check_row LIST FIGURE RESULT: a result that must be yes; any other fails
# the script once the table is out.
failed=0
check_row() {
  local verdict=PASS
  if [ "$3" != yes ]; then
    verdict=MISS
    failed=1
  fi
  printf "%-9s %-52s %10s %8s %-4s\n" "$1" "$2" "$3" yes "$verdict" >>"$table"
}
# same_row LIST FIGURE FILE_A FILE_B: whether the two files hold the same bytes.
same_row() {
  local result=no
  cmp -s "$3" "$4" && result=yes
  check_row "$1" "$2" "$result"
}

# timed SECONDS_LIMIT OUT CMD...: runs CMD with its output in OUT and prints
# its wall time in seconds, or "timeout". Exit codes are the command's
# business (lookup exits 1 on a missing word). bench/run_timed starts the
# clock right before CMD starts, so that no wrapper's own start is counted.
timed() {
  "$bin/run_timed" "$@"
}
# pair N LIMIT OUT_A OUT_B CMD_A -- CMD_B: runs the two commands in turn, N
# times each, and sets med_a and med_b to their median wall times, so that a
# machine that slows down mid-way slows both. Once CMD_A runs for LIMIT
# seconds it is stopped and not run again, and med_a is ">LIMIT".
pair() {
  local n=$1 limit=$2 out_a=$3 out_b=$4
  shift 4
  local a=() b=() i
  while [ "$1" != -- ]; do
    a+=("$1")
    shift
  done
  shift
  b=("$@")
  local ta=() tb=()
  for ((i = 0; i < n; ++i)); do
    ta+=("$(timed "$limit" "$out_a" "${a[@]}")")
    tb+=("$(timed "$limit" "$out_b" "${b[@]}")")
    if [ "${ta[-1]}" = timeout ]; then break; fi
  done
  med_a=$(median "${ta[@]}")
  med_b=$(median "${tb[@]}")
  if [ "$med_a" = timeout ]; then med_a=">$limit"; fi
}
median() {
  if printf "%s\n" "$@" | grep -qx timeout; then
    echo timeout
    return
  fi
  printf "%s\n" "$@" | sort -g | awk '{ v[NR] = $1 }
    END { if (NR > 0) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

header
"$bin/vantrel-cli" pack "$large_list" "$work/large.dic" --force
"$bin/vantrel_bench" --table="$table" large="$work/large.dic" everyday="$bin/Full.Dic" \
  "${bench_flags[@]}" "$@"

# The solve against the solver written only to be fast, on the large list:
# the built-in puzzle, a dense grid, one with no solution and one with many
# candidates. Each run takes milliseconds, where a busy machine's noise
# weighs most, so these pairs run six times as often.
for rows in ABGTW,UARLP,APTLA,SIILC,PESHN BBBBB,OIEUA,NOLRT,TGNDL,ISAYE \
  BBBBB,OIEUA,NQLRT,TGNDL,ISAYE SCMDT,IOAEU,RNMLT,IALOE,NSAER; do
  pair "$((6 * runs))" 120 "$work/solve.out" "$work/limit.out" \
    "$cli" solve --dict "$work/large.dic" --rows "$rows" -- \
    "$bin/limit_solve" --dict "$work/large.dic" --rows "$rows"
  target=1.5
  case $rows in BBBBB,*) target=2 ;; esac
  row large "solve $rows / limit_solve" "$med_a" "$med_b" "$target" s
  [ "${med_a:0:1}" = ">" ] || same_row large "  the same output" "$work/solve.out" "$work/limit.out"
done

# The puzzle maker. `generate` on one thread against the maker written only
# to be fast, on the bundled list and the large one (about half and nine
# draws in ten rejected); then on every core against one thread, on the large
# list, where checking the draws is most of the work.
maker_threads=$(nproc)
for list in everyday large; do
  dict=$bin/Full.Dic
  [ "$list" = large ] && dict=$work/large.dic
  pair "$runs" 120 "$work/generate.out" "$work/limit_generate.out" \
    "$cli" generate --dict "$dict" --seed 7 --count 1000 --answers --jobs 1 -- \
    "$bin/limit_generate" --dict "$dict" --words "$bin/answers.txt" --seed 7 --count 1000 --answers
  row "$list" "generate --count 1000 / limit_generate" "$med_a" "$med_b" 2 s
  same_row "$list" "  the same output" "$work/generate.out" "$work/limit_generate.out"
done
pair "$runs" 120 "$work/generate-all.out" "$work/generate-one.out" \
  "$cli" generate --dict "$work/large.dic" --seed 7 --count 10000 --jobs "$maker_threads" -- \
  "$cli" generate --dict "$work/large.dic" --seed 7 --count 10000 --jobs 1
row large "generate --count 10000, $maker_threads threads / 1" "$med_a" "$med_b" 0.125 s
same_row large "  the same output" "$work/generate-all.out" "$work/generate-one.out"

# The built-in puzzle against an everyday Python program that reads the plain
# list; the first round was 25 to 35 times faster.
pair "$runs" 120 "$work/solve.out" "$work/peer.out" \
  "$cli" solve --dict "$work/large.dic" -- \
  /usr/bin/python3 bench/peer_solve.py "$large_list"
row large "solve ABGTW,UARLP,APTLA,SIILC,PESHN / Python" "$med_a" "$med_b" 1 s
same_row large "  the same output" "$work/solve.out" "$work/peer.out"

# Peak memory: what `info` on the large list takes beyond `info` on a list of
# one word (the program, its libraries and its stacks), against the file.
printf 'cat\n' >"$work/one.txt"
"$bin/vantrel-cli" pack "$work/one.txt" "$work/one.dic" --force
peak_kb() { /usr/bin/time -f %M -o "$work/time.txt" "$cli" info "$1" >/dev/null && cat "$work/time.txt"; }
peaks=() bases=()
for ((i = 0; i < runs; ++i)); do
  peaks+=("$(peak_kb "$work/large.dic")")
  bases+=("$(peak_kb "$work/one.dic")")
done
file_kb=$(awk -v b="$(stat -c %s "$work/large.dic")" 'BEGIN { print b / 1024 }')
row large "peak memory: info beyond one word's / file size" \
  "$(($(median "${peaks[@]}") - $(median "${bases[@]}")))" "$file_kb" 1.1 KB

# One initial of 11.9 million six-letter words (a followed by any five
# letters), alone and with one entry out of order appended.
"$bin/make_one_initial" a 6 >"$work/ordered.dic"
"$bin/make_one_initial" --bad a 6 >"$work/bad.dic"
pair "$runs" 120 "$work/bad.out" "$work/ordered.out" \
  "$cli" solve --dict "$work/bad.dic" -- \
  "$cli" solve --dict "$work/ordered.dic"
row a6 "solve: one entry out of order / none" "$med_a" "$med_b" 2 s
[ "${med_a:0:1}" = ">" ] || same_row a6 "  the same output" "$work/bad.out" "$work/ordered.out"

# Lookups with flags of 200 words spread over the initial: five-letter ones,
# which it lacks, against six-letter ones, which it has.
mapfile -t five < <(awk 'BEGIN { for (i = 0; i < 200; ++i) { n = (i * 2281 + 17) % 456976; w = "a"
  for (j = 0; j < 4; ++j) { w = w sprintf("%c", 97 + n % 26); n = int(n / 26) } print w } }')
mapfile -t six < <(printf '%s\n' "${five[@]}" | awk '{ print $0 substr("mqxbe", NR % 5 + 1, 1) }')
pair "$runs" 120 "$work/five.out" "$work/six.out" \
  "$cli" lookup "$work/ordered.dic" "${five[@]}" -- \
  "$cli" lookup "$work/ordered.dic" "${six[@]}"
row a6 "200 lookups: missing five-letter / six-letter words" "$med_a" "$med_b" 2 s
answered=no
if [ "$(grep -c $'\tno$' "$work/five.out")" = 200 ] &&
  [ "$(grep -c $'\tyes\t000$' "$work/six.out")" = 200 ]; then
  answered=yes
fi
check_row a6 "  every five-letter word no, every six-letter yes" "$answered"

# The import: about 100 MB of text made from the word lists, packed by the
# tool, by the importer written only to be fast with as many threads, and
# reduced to its sorted distinct words by a standard pipeline.
"$bin/make_bench_text" 100 "$large_list" data/words.txt >"$work/text.txt"
mb=$(awk -v b="$(stat -c %s "$work/text.txt")" 'BEGIN { printf "%.0f", b / 1e6 }')
threads=$(nproc)
pipeline() {
  LC_ALL=C tr A-Z a-z <"$work/text.txt" | LC_ALL=C tr -cs a-z '\n' | LC_ALL=C sort -u
}
pair "$runs" 300 /dev/null /dev/null \
  "$cli" pack "$work/text.txt" "$work/text.dic" --force -- \
  "$bin/limit_import" --threads "$threads" "$work/text.txt" "$work/limit.dic"
row text "pack $mb MB / limit_import, $threads threads each" "$med_a" "$med_b" 1.5 s
same_row text "  the same file" "$work/text.dic" "$work/limit.dic"
pipeline_runs=$runs
[ "$quick" = 1 ] && pipeline_runs=1
export -f pipeline
export work
pair "$pipeline_runs" 300 /dev/null "$work/pipeline.txt" \
  "$cli" pack "$work/text.txt" "$work/text.dic" --force -- \
  bash -c pipeline
row text "pack $mb MB / tr|tr|sort -u" "$med_a" "$med_b" 0.1 s
"$bin/vantrel-cli" pack "$work/text.dic" "$work/exported.txt" --force
same_row text "  the same words" <(tr -d '\r' <"$work/exported.txt") \
  <(grep -v '^$' "$work/pipeline.txt")

# The window from its start to a loaded dictionary, against the same harness
# built from BASE_REV; both builds are kept for the next run.
window_build() { # SOURCE BUILD_DIR
  cmake -S bench/window_start -B "$2" -DCMAKE_BUILD_TYPE=Release -DVANTREL_SOURCE="$1" >/dev/null
  cmake --build "$2" -j "$jobs" >/dev/null
}
base_src=build-bench-base/source
if [ "$(cat build-bench-base/revision 2>/dev/null)" != "$(git rev-parse "$base_rev")" ]; then
  rm -rf build-bench-base
  mkdir -p "$base_src"
  git archive "$base_rev" | tar -x -C "$base_src"
  git rev-parse "$base_rev" >build-bench-base/revision
fi
window_build "$PWD/$base_src" build-bench-base/build
window_build "$PWD" build-bench-window
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pair $((runs * 2 + 1)) 60 /dev/null /dev/null \
  build-bench-window/bin/window_start -- build-bench-base/build/bin/window_start
# Qt's own start-up, the same on both sides, is most of the whole and moves
# by about 5 % from run to run: "no slower" allows that much.
row window "start to a loaded dictionary / at $base_rev" "$med_a" "$med_b" 1.05 s
# The part after the window is shown, as each run reports it.
shown=() shown_base=()
for ((i = 0; i < runs * 2 + 1; ++i)); do
  shown+=("$(build-bench-window/bin/window_start 2>/dev/null)")
  shown_base+=("$(build-bench-base/build/bin/window_start 2>/dev/null)")
done
row window "  from showing it / at $base_rev" "$(median "${shown[@]}")" \
  "$(median "${shown_base[@]}")" 1 ms

echo
cat "$table"
[ "$failed" = 0 ]
