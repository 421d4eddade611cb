#!/usr/bin/env bash
# Builds Vantrel for speed and prints a table of its figures, each a ratio
# against a baseline measured side by side in the same run, with its upper
# bound and PASS or MISS:
#   - lookups, loading and heap in process (Google Benchmark) against a hash
#     set, a sorted vector and reading the file;
#   - whole processes: `vantrel-cli solve` against bench/limit_solve on four
#     grids of the large list and on a list of one initial, with and without
#     an entry out of order, and, for each puzzle size from 3 x 3 to 8 x 8,
#     on a made puzzle and a dense grid; `generate --size N --count 100` as
#     puzzles per second; `generate` against bench/limit_generate, and on
#     every core against one thread; the peak memory of `info` against the file; a
#     lookup of missing words against one of present words; the plain-text
#     import against bench/limit_import; `make` of a unique puzzle against a
#     solve of its rows, and its swaps for an ambiguous one against one
#     second; the window's start and first paint under Xvfb against a build
#     of an earlier revision; the window's search of a dense grid against the
#     tool's solve, and the longest pause of its event loop meanwhile;
#   - the printed sheet: `vantrel-cli sheet` of 100 puzzles to PDF against a
#     minimal QPdfWriter loop writing the same pages; and the start of a
#     command without Qt against the start of bench/limit_solve.
# Every compared pair must give the same output, and so must the solve and
# bench/peer_solve.py, the import and `tr | tr | sort -u`, else the script
# fails.
#
# A pair runs its two commands in turn, the order swapping every round, both
# pinned to one core (the idlest one this shell may use, or BENCH_CORE) when
# the machine allows, except the import, which uses every core. Its figure is
# the median of the rounds' ratios, shown with their interquartile range.
#
#   scripts/bench.sh [benchmark flags]
#
# The script stops at the first MISS, after printing the table so far, and
# exits 1; KEEP_GOING=1 measures every row first. QUICK=1 runs each timing 3
# times instead of 7 and the in-process benchmarks briefly; BASE_REV names
# the revision the window's start is compared with (default: the last one
# before the output-sensitive search and the lazy load); JOBS caps the
# build's parallel jobs. VANTREL_CLI names another vantrel-cli to measure in
# the whole-process rows instead of this tree's, for a table from before a
# change: after one run, the one beside the window's baseline,
# build-bench-base/build/bin/vantrel-cli (the in-process rows and the
# window's still measure this tree).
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
# the median of the ratios of their repetitions, with its interquartile range.
bench_flags=(--benchmark_repetitions=11 --benchmark_enable_random_interleaving=true)
if [ "$quick" = 1 ]; then
  runs=3
  bench_flags=(--benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
    --benchmark_min_time=0.05)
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
# A MISS fails the script: at once, once the table so far is out, unless
# KEEP_GOING=1 asks for every row first.
keep_going=${KEEP_GOING:-0}
failed=0
verdicts() {
  if grep -q ' MISS ' "$table"; then
    failed=1
    if [ "$keep_going" != 1 ]; then
      echo
      cat "$table"
      echo "bench.sh: a row missed its target (KEEP_GOING=1 measures every row)" >&2
      exit 1
    fi
  fi
}
# row LIST FIGURE A B TARGET UNIT [RATIO Q1 Q3]: A / B against the upper bound
# TARGET; A and B in seconds (UNIT s), milliseconds (ms) or kilobytes (KB).
# RATIO, Q1 and Q3, when given, are the median ratio of a pair's rounds and
# its quartiles, which then stand for A / B. An A of ">LIMIT" (a run that
# timed out) gives at least LIMIT / B, a MISS.
row() {
  awk -v list="$1" -v fig="$2" -v a="$3" -v b="$4" -v t="$5" -v unit="$6" -v r="${7:-}" \
    -v q1="${8:-}" -v q3="${9:-}" 'BEGIN {
    if (a ~ /^>/) {
      printf "%-9s %-52s %9s %8s %-4s  %s\n", list, fig, sprintf(">%.0fx", substr(a, 2) / b), \
        "<= " t, "MISS", sprintf("over %s / %.3g s", substr(a, 2), b)
      exit
    }
    if (r == "") r = a / b
    if (unit == "s" && b < 1) detail = sprintf("%.1f / %.1f ms", a * 1e3, b * 1e3)
    else if (unit == "s") detail = sprintf("%.3g / %.3g s", a, b)
    else if (unit == "ms") detail = sprintf("%.1f / %.1f ms", a, b)
    else detail = sprintf("%.0f / %.0f %s", a, b, unit)
    if (q1 != "") detail = sprintf("IQR %.2f-%.2fx, %s", q1, q3, detail)
    printf "%-9s %-52s %9.2fx %8s %-4s  %s\n", list, fig, r, "<= " t, r <= t ? "PASS" : "MISS", detail
  }' >>"$table"
  verdicts
}
# pair_row LIST FIGURE TARGET UNIT: the row of the pair run last.
pair_row() {
  row "$1" "$2" "$med_a" "$med_b" "$3" "$4" "$ratio" "$ratio_q1" "$ratio_q3"
}
# check_row LIST FIGURE RESULT: a result that must be yes.
check_row() {
  local verdict=PASS
  [ "$3" = yes ] || verdict=MISS
  printf "%-9s %-52s %10s %8s %-4s\n" "$1" "$2" "$3" yes "$verdict" >>"$table"
  verdicts
}
# same_row LIST FIGURE FILE_A FILE_B: whether the two files hold the same bytes.
same_row() {
  local result=no
  cmp -s "$3" "$4" && result=yes
  check_row "$1" "$2" "$result"
}

# One core for both sides of a pair, so that neither moves between cores
# or meets another program on its own core more than the other does: the
# one this shell may use that was idlest over a second, unless BENCH_CORE
# names one.
idlest_core() {
  local allowed
  allowed=$(taskset -pc $$ 2>/dev/null | sed 's/.*: //') || return 0
  { grep '^cpu[0-9]' /proc/stat; sleep 1; grep '^cpu[0-9]' /proc/stat; } | awk -v allowed="$allowed" '
    BEGIN { n = split(allowed, parts, ",")
      for (i = 1; i <= n; ++i) { m = split(parts[i], r, "-"); for (c = r[1]; c <= r[m]; ++c) ok[c] = 1 } }
    { c = substr($1, 4); total = 0; for (i = 2; i <= NF; ++i) total += $i
      if (c in t) { busy = 1 - ($5 + $6 - idle[c]) / (total - t[c])
        if (ok[c] && (best == "" || busy < least)) { best = c; least = busy } }
      else { t[c] = total; idle[c] = $5 + $6 } }
    END { print best }'
}
core=${BENCH_CORE:-$(idlest_core)}
pin=()
if [ -n "$core" ] && taskset -c "$core" true 2>/dev/null; then pin=(taskset -c "$core"); fi

# timed SECONDS_LIMIT OUT CMD...: runs CMD with its output in OUT and prints
# its wall time in seconds, or "timeout". Exit codes are the command's
# business (lookup exits 1 on a missing word). bench/run_timed starts the
# clock right before CMD starts, so that no wrapper's own start is counted;
# pinned, it pins CMD too.
timed() {
  "${pinned[@]}" "$bin/run_timed" "$@"
}
# pair N LIMIT OUT_A OUT_B CMD_A -- CMD_B: runs the two commands N times
# each, pinned unless UNPINNED=1, alternating: A then B in one round, B then
# A in the next, so that neither is always the one that runs on a cache or
# a core the other has just warmed. Sets med_a and med_b to the median wall
# times, and ratio, ratio_q1 and ratio_q3 to the median and the quartiles of
# the rounds' A / B, so that a machine that slows down mid-way slows both.
# Once CMD_A runs for LIMIT seconds it is stopped and not run again, and
# med_a is ">LIMIT".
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
  local pinned=("${pin[@]}")
  [ "${UNPINNED:-0}" = 1 ] && pinned=()
  local ta=() tb=()
  for ((i = 0; i < n; ++i)); do
    if ((i % 2 == 0)); then
      ta+=("$(timed "$limit" "$out_a" "${a[@]}")")
      [ "${ta[-1]}" = timeout ] && break
      tb+=("$(timed "$limit" "$out_b" "${b[@]}")")
    else
      tb+=("$(timed "$limit" "$out_b" "${b[@]}")")
      ta+=("$(timed "$limit" "$out_a" "${a[@]}")")
      [ "${ta[-1]}" = timeout ] && break
    fi
  done
  med_a=$(median "${ta[@]}")
  med_b=$(median "${tb[@]}")
  ratio="" ratio_q1="" ratio_q3=""
  if [ "$med_a" = timeout ]; then
    med_a=">$limit"
    return
  fi
  round_ratios ta tb
}
# round_ratios A B: sets ratio, ratio_q1 and ratio_q3 from the arrays named
# A and B, round by round.
round_ratios() {
  local -n ra=$1 rb=$2
  read -r ratio ratio_q1 ratio_q3 < <(paste -d' ' <(printf "%s\n" "${ra[@]}") \
    <(printf "%s\n" "${rb[@]}") | awk '{ print $1 / $2 }' | quartiles)
}
# The median of the numbers given, or "timeout" when one of them is.
median() {
  if printf "%s\n" "$@" | grep -qx timeout; then
    echo timeout
    return
  fi
  printf "%s\n" "$@" | quartiles | cut -d' ' -f1
}
# The median, first and third quartile of the numbers on standard input, each
# the mean of the two middle values when there is no middle one.
quartiles() {
  sort -g | awk '{ v[NR] = $1 }
    function at(lo, hi) { n = hi - lo + 1; m = lo + int((n - 1) / 2)
      return (n % 2) ? v[m] : (v[m] + v[m + 1]) / 2 }
    END { if (NR == 0) exit
      half = int(NR / 2)
      print at(1, NR), at(1, half > 0 ? half : 1), at(NR - half + 1, NR) }'
}

header
"$bin/vantrel-cli" pack "$large_list" "$work/large.dic" --force
"${pin[@]}" "$bin/vantrel_bench" --table="$table" large="$work/large.dic" everyday="$bin/Full.Dic" \
  "${bench_flags[@]}" "$@"
verdicts

# The solve against the solver written only to be fast, on the large list:
# the built-in puzzle, a dense grid, one with no solution and one with many
# candidates. Each run takes milliseconds, where a busy machine's noise
# weighs most, so these pairs run six times as often.
for rows in ABGTW,UARLP,APTLA,SIILC,PESHN BBBBB,OIEUA,NOLRT,TGNDL,ISAYE \
  BBBBB,OIEUA,NQLRT,TGNDL,ISAYE SCMDT,IOAEU,RNMLT,IALOE,NSAER; do
  pair "$((6 * runs))" 120 "$work/solve.out" "$work/limit.out" \
    "$cli" solve --dict "$work/large.dic" --rows "$rows" -- \
    "$bin/limit_solve" --dict "$work/large.dic" --rows "$rows"
  pair_row large "solve $rows / limit_solve" 1.5 s
  [ "${med_a:0:1}" = ">" ] || same_row large "  the same output" "$work/solve.out" "$work/limit.out"
done

# The built-in puzzle as an everyday Python program solves it from the plain
# list: a reference written apart from both solvers, not a time to beat (it
# takes some 50 times as long).
"$cli" solve --dict "$work/large.dic" >"$work/solve.out"
/usr/bin/python3 bench/peer_solve.py "$large_list" >"$work/peer.out"
same_row large "solve ABGTW,UARLP,APTLA,SIILC,PESHN: Python's output" "$work/solve.out" \
  "$work/peer.out"

# The puzzle maker. `generate` on one thread against the maker written only
# to be fast, on the bundled list and the large one (about half and nine
# draws in ten rejected); then on every core against one thread, on the large
# list, where checking the draws is most of the work.
maker_threads=$(nproc)
# Both read the same answer words, the bundled ones less the profane ones
# (generate leaves those out of any list), and print only the rows.
LC_ALL=C comm -23 <(LC_ALL=C sort "$bin/answers.txt") <(LC_ALL=C sort "$bin/profane.txt") \
  >"$work/answers.txt"
for list in everyday large; do
  dict=$bin/Full.Dic
  [ "$list" = large ] && dict=$work/large.dic
  pair "$runs" 120 "$work/generate.out" "$work/limit_generate.out" \
    "$cli" generate --dict "$dict" --words "$work/answers.txt" --seed 7 --count 1000 --jobs 1 -- \
    "$bin/limit_generate" --dict "$dict" --words "$work/answers.txt" --seed 7 --count 1000
  pair_row "$list" "generate --count 1000 / limit_generate" 2 s
  same_row "$list" "  the same output" "$work/generate.out" "$work/limit_generate.out"
done
# The threads need cores of their own: this pair is not pinned.
UNPINNED=1 pair "$runs" 120 "$work/generate-all.out" "$work/generate-one.out" \
  "$cli" generate --dict "$work/large.dic" --seed 7 --count 10000 --jobs "$maker_threads" -- \
  "$cli" generate --dict "$work/large.dic" --seed 7 --count 10000 --jobs 1
pair_row large "generate --count 10000, $maker_threads threads / 1" 0.125 s
same_row large "  the same output" "$work/generate-all.out" "$work/generate-one.out"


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
# letters), alone and with one entry out of order appended: the solve against
# limit_solve on each. A solve made linear by the entry out of order, as it
# once was, would take hundreds of times as long.
"$bin/make_one_initial" a 6 >"$work/ordered.dic"
"$bin/make_one_initial" --bad a 6 >"$work/bad.dic"
# A dictionary written less than a second ago may still be being written, so
# a solve reads it instead of mapping it. A user's list was written before:
# both sides read settled files, as they do the large list.
sleep 1
for list in ordered bad; do
  pair "$runs" 120 "$work/$list.out" "$work/limit.out" \
    "$cli" solve --dict "$work/$list.dic" -- \
    "$bin/limit_solve" --dict "$work/$list.dic"
  figure="solve / limit_solve"
  [ $list = bad ] && figure="solve, one entry out of order / limit_solve"
  pair_row a6 "$figure" 1.5 s
  [ "${med_a:0:1}" = ">" ] || same_row a6 "  the same output" "$work/$list.out" "$work/limit.out"
done

# Lookups with flags of 200 words spread over the initial: five-letter ones,
# which it lacks, against six-letter ones, which it has.
mapfile -t five < <(awk 'BEGIN { for (i = 0; i < 200; ++i) { n = (i * 2281 + 17) % 456976; w = "a"
  for (j = 0; j < 4; ++j) { w = w sprintf("%c", 97 + n % 26); n = int(n / 26) } print w } }')
mapfile -t six < <(printf '%s\n' "${five[@]}" | awk '{ print $0 substr("mqxbe", NR % 5 + 1, 1) }')
pair "$runs" 120 "$work/five.out" "$work/six.out" \
  "$cli" lookup "$work/ordered.dic" "${five[@]}" -- \
  "$cli" lookup "$work/ordered.dic" "${six[@]}"
pair_row a6 "200 lookups: missing five-letter / six-letter words" 2 s
answered=no
if [ "$(grep -c $'\tno$' "$work/five.out")" = 200 ] &&
  [ "$(grep -c $'\tyes\t000$' "$work/six.out")" = 200 ]; then
  answered=yes
fi
check_row a6 "  every five-letter word no, every six-letter yes" "$answered"

# The import: about 100 MB of text made from the word lists, packed by the
# tool and by the importer written only to be fast, with as many threads and
# both writing the file durably (synced, then renamed into place); both use
# every core, so this pair is not pinned. A standard pipeline's sorted
# distinct words check the words, not the time.
"$bin/make_bench_text" 100 "$large_list" data/words.txt >"$work/text.txt"
mb=$(awk -v b="$(stat -c %s "$work/text.txt")" 'BEGIN { printf "%.0f", b / 1e6 }')
threads=$(nproc)
UNPINNED=1 pair "$runs" 300 /dev/null /dev/null \
  "$cli" pack "$work/text.txt" "$work/text.dic" --force -- \
  "$bin/limit_import" --threads "$threads" "$work/text.txt" "$work/limit.dic"
pair_row text "pack $mb MB / limit_import, $threads threads each" 1.5 s
same_row text "  the same file" "$work/text.dic" "$work/limit.dic"
LC_ALL=C tr A-Z a-z <"$work/text.txt" | LC_ALL=C tr -cs a-z '\n' | LC_ALL=C sort -u \
  >"$work/pipeline.txt"
"$bin/vantrel-cli" pack "$work/text.dic" "$work/exported.txt" --force
same_row text "  the same words" <(tr -d '\r' <"$work/exported.txt") \
  <(grep -v '^$' "$work/pipeline.txt")

# make on the bundled dictionary. A setter's words with one solution: one
# search, against a solve of the same rows. The built-in puzzle's words, with
# two solutions: the rival and the swaps that leave one, against one second.
bundled=$bin/Full.Dic
"$cli" make apple bread glass tulip watch --seed 1 --dict "$bundled" >"$work/made.txt"
made_rows=$(cut -f1 "$work/made.txt")
pair "$((6 * runs))" 60 "$work/make.out" "$work/solve.out" \
  "$cli" make apple bread glass tulip watch --seed 1 --dict "$bundled" -- \
  "$cli" solve --dict "$bundled" --rows "$made_rows"
pair_row bundled "make, one solution / solve of its rows" 2 s
check_row bundled "  one solution, and solve finds one" \
  "$([ "$(grep -c '^Solution!$' "$work/solve.out")" = 1 ] && grep -q 'solutions=1' "$work/make.out" &&
    echo yes || echo no)"
suggest_times=()
for ((i = 0; i < runs; ++i)); do
  suggest_times+=("$(timed 60 /dev/null "$cli" make apple brain glass tulip watch --seed 1 \
    --dict "$bundled")")
done
"$cli" make apple brain glass tulip watch --seed 1 --dict "$bundled" 2>"$work/suggest.err" || true
row bundled "make, two solutions, with swaps / 1 s" "$(median "${suggest_times[@]}")" 1 1 s
check_row bundled "  names BLAIN GRASS and a swap of BRAIN" \
  "$(grep -q '^  APPLE BLAIN GRASS TULIP WATCH$' "$work/suggest.err" &&
    grep -q '^  BRAIN -> [A-Z]' "$work/suggest.err" && echo yes || echo no)"

# The window from its start to its first paint of a loaded dictionary, on
# an X server of its own (Xvfb), against the same harness built from
# BASE_REV; both builds are kept for the next run.
window_build() { # SOURCE BUILD_DIR CMAKE_ARG...
  cmake -S bench/window_start -B "$2" -DCMAKE_BUILD_TYPE=Release -DVANTREL_SOURCE="$1" "${@:3}" \
    >/dev/null
  cmake --build "$2" -j "$jobs" >/dev/null
}
base_src=build-bench-base/source
if [ "$(cat build-bench-base/revision 2>/dev/null)" != "$(git rev-parse "$base_rev")" ]; then
  rm -rf build-bench-base
  mkdir -p "$base_src"
  git archive "$base_rev" | tar -x -C "$base_src"
  git rev-parse "$base_rev" >build-bench-base/revision
fi
# The earlier revision needs only the start's harness.
window_build "$PWD/$base_src" build-bench-base/build -DWINDOW_SEARCH=OFF
window_build "$PWD" build-bench-window -DWINDOW_SEARCH=ON
# Xvfb picks a free display and writes its number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
read -r display <"$work/display" || true
if [ -z "$display" ]; then
  echo "bench.sh: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pair $((runs * 2 + 1)) 60 /dev/null /dev/null \
  build-bench-window/bin/window_start -- build-bench-base/build/bin/window_start
# Qt's own start-up, the same on both sides, is most of the whole and moves
# by about 5 % from run to run: "no slower" allows that much.
pair_row window "start to a painted dictionary / at $base_rev" 1.05 s
# The part after the window is shown, as each run reports it, alternating
# and pinned as a pair.
shown=() shown_base=()
for ((i = 0; i < runs * 2 + 1; ++i)); do
  if ((i % 2 == 0)); then
    shown+=("$("${pin[@]}" build-bench-window/bin/window_start 2>/dev/null)")
    shown_base+=("$("${pin[@]}" build-bench-base/build/bin/window_start 2>/dev/null)")
  else
    shown_base+=("$("${pin[@]}" build-bench-base/build/bin/window_start 2>/dev/null)")
    shown+=("$("${pin[@]}" build-bench-window/bin/window_start 2>/dev/null)")
  fi
done
round_ratios shown shown_base
row window "  from showing it / at $base_rev" "$(median "${shown[@]}")" \
  "$(median "${shown_base[@]}")" 1 ms "$ratio" "$ratio_q1" "$ratio_q3"

# The dense grid's search in the window, from the click to the last solution
# shown, against three times the tool's whole solve plus half a second; and
# the longest time between two turns of the window's event loop meanwhile,
# the worst of all runs, against 100 ms.
dense=BBBBB,OIEUA,NOLRT,TGNDL,ISAYE
searches=() gaps=() solves=()
for ((i = 0; i < runs; ++i)); do
  measured=$(timeout 120 build-bench-window/bin/window_search "$work/large.dic" "$dense" \
    2>"$work/window_search.err") || true
  if [ -z "$measured" ]; then # stopped at the limit: a MISS on both rows
    searches=(">120") gaps=(">120000")
    break
  fi
  read -r seconds gap <<<"$measured"
  searches+=("$seconds")
  gaps+=("$gap")
  solves+=("$(timed 120 "$work/solve.out" "$cli" solve --dict "$work/large.dic" --rows "$dense")")
done
[ ${#solves[@]} -gt 0 ] ||
  solves+=("$(timed 120 "$work/solve.out" "$cli" solve --dict "$work/large.dic" --rows "$dense")")
allowed=$(awk -v s="$(median "${solves[@]}")" 'BEGIN { print 3 * s + 0.5 }')
search_time=${searches[0]}
[ "${search_time:0:1}" = ">" ] || search_time=$(median "${searches[@]}")
row window "dense search to its last line / (3 x solve + 0.5 s)" "$search_time" "$allowed" 1 s
longest_gap=${gaps[0]}
[ "${longest_gap:0:1}" = ">" ] || longest_gap=$(printf "%s\n" "${gaps[@]}" | sort -g | tail -1)
row window "  longest gap between event-loop turns / 100 ms" "$longest_gap" 100 1 ms
all_shown=no
[ "$(grep -o '[0-9]* solutions shown' "$work/window_search.err")" = \
  "$(grep -c '^Solution!$' "$work/solve.out") solutions shown" ] && all_shown=yes
check_row window "  as many solutions shown as solve lists" "$all_shown"

# The start-up load of a 100 MB plain word list in the window (the large
# list's words, each with two letters more, over and over): the longest time
# between two turns of its event loop, the worst of all runs, against
# 100 ms; and whether the status line showed how far the load had got.
awk 'BEGIN { s = "abcdefghijklmnopqrstuvwxyz" } { w[n++] = $0 } END {
  for (i = 1; size < 100000000; ++i) for (x = 0; x < n && size < 100000000; ++x) {
    line = w[x] substr(s, (i - 1) % 26 + 1, 1) substr(s, int((i - 1) / 26) % 26 + 1, 1)
    print line; size += length(line) + 1 } }' "$large_list" >"$work/list100.txt"
load_gaps=() load_progress=no
for ((i = 0; i < runs; ++i)); do
  measured=$(timeout 120 build-bench-window/bin/window_load "$work/list100.txt" \
    2>"$work/window_load.err") || true
  if [ -z "$measured" ]; then # stopped at the limit or did not load: a MISS
    load_gaps=(">120000")
    break
  fi
  read -r _ gap <<<"$measured"
  load_gaps+=("$gap")
  [ "$(grep -o '[0-9]* progress texts' "$work/window_load.err" | cut -d' ' -f1)" -ge 2 ] &&
    load_progress=yes
done
load_gap=${load_gaps[0]}
[ "${load_gap:0:1}" = ">" ] || load_gap=$(printf "%s\n" "${load_gaps[@]}" | sort -g | tail -1)
row window "100 MB list load: longest event-loop gap / 100 ms" "$load_gap" 100 1 ms
check_row window "  its progress shown in the status line" "$load_progress"
# The printed sheet, in a build of its own with the Qt parts (the build above
# leaves them out); the PDFs must have the same number of pages.
cmake -S . -B build-bench-sheet -DCMAKE_BUILD_TYPE=Release -DVANTREL_BENCH=ON -DVANTREL_TESTS=OFF \
  >/dev/null
cmake --build build-bench-sheet -j "$jobs" --target vantrel-cli limit_sheet_pdf limit_solve full_dic \
  >/dev/null
sheet_bin=build-bench-sheet/bin
"$sheet_bin/vantrel-cli" generate --seed 7 --count 100 --answers >"$work/book.txt"
pair "$runs" 60 /dev/null /dev/null \
  "$sheet_bin/vantrel-cli" sheet "$work/book.txt" -o "$work/book.pdf" -- \
  "$sheet_bin/limit_sheet_pdf" "$work/book.txt" "$work/limit.pdf"
pair_row sheet "sheet of 100 puzzles to PDF / QPdfWriter loop" 2 s
pages() { grep -ac '/Type /Page$' "$1"; }
pages_same=no
[ "$(pages "$work/book.pdf")" = 200 ] && [ "$(pages "$work/limit.pdf")" = 200 ] && pages_same=yes
check_row sheet "  200 pages each" "$pages_same"
# A command without Qt does not pay for Qt, nor for loading shared libraries:
# vantrel-cli --version starts and prints its line about as fast as
# limit_solve, a static program without the C++ runtime, starts and prints
# its usage line (it has no arguments). Linked with Qt, or dynamically with
# the C and C++ runtimes, vantrel-cli misses (1.7x for the latter).
pair $((runs * 3)) 60 /dev/null /dev/null "$sheet_bin/vantrel-cli" --version -- \
  "$sheet_bin/limit_solve"
pair_row sheet "--version / limit_solve's start (its usage line)" 1.4 s
# ---- Puzzles of every size, 3 x 3 to 8 x 8 ----
# For each size, the solve of the first puzzle that `generate --size N --seed
# 7` makes and of a dense grid of common letters, over the large list, against
# limit_solve at that size; then `generate --size N --count 100` over the
# bundled list, as puzzles per second.
# rate_row LIST FIGURE COUNT SECONDS: COUNT made in SECONDS, as a rate, with no bound.
rate_row() {
  awk -v list="$1" -v fig="$2" -v n="$3" -v s="$4" 'BEGIN {
    printf "%-9s %-52s %8.0f/s %8s %-4s  %s\n", list, fig, n / s, "", "", sprintf("%d in %.3g s", n, s)
  }' >>"$table"
}
dense_grids=(
  SCT,AOE,TRS
  BCST,AEIO,RNLT,ESDT
  BCPST,AEIOU,RNLTS,AEIOT,SDENY
  BCMPST,AEIOUR,RNLTSA,AEIOTN,SDENTR,EDSYRT
  BCMPSTD,AEIOURL,RNLTSAE,AEIOTNS,SDENTRI,EDSYRTN,SDEYNTR
  BCDMPSTA,AEIOURLN,RNLTSAEI,AEIOTNSR,SDENTRIA,EDSYRTNI,SDEYNTRG,SDEYNGRT
)
for size in 3 4 5 6 7 8; do
  made=$("$bin/vantrel-cli" generate --dict "$bin/Full.Dic" --size "$size" --seed 7)
  for kind in made dense; do
    rows=$made
    rounds=$((6 * runs))  # a made puzzle solves in milliseconds, as the named grids do
    [ "$kind" = dense ] && rows=${dense_grids[size - 3]} rounds=$runs
    pair "$rounds" 120 "$work/solve.out" "$work/limit.out" \
      "$cli" solve --dict "$work/large.dic" --rows "$rows" -- \
      "$bin/limit_solve" --dict "$work/large.dic" --rows "$rows"
    pair_row large "solve ${size}x$size $kind / limit_solve" 1.5 s
    [ "${med_a:0:1}" = ">" ] || same_row large "  the same output" "$work/solve.out" "$work/limit.out"
  done
  times=()
  for ((i = 0; i < runs; ++i)); do
    times+=("$(timed 300 "$work/made.out" "$cli" generate --dict "$bin/Full.Dic" --size "$size" \
      --seed 7 --count 100)")
  done
  rate_row bundled "generate --size $size --count 100" 100 "$(median "${times[@]}")"
done
# ---- end of the puzzles of every size ----

if [ ${#pin[@]} -gt 0 ]; then
  echo "(pairs and vantrel_bench pinned to core $core; the import and generate on every core use every core)" >>"$table"
else
  echo "(not pinned: taskset cannot pin here)" >>"$table"
fi
echo
cat "$table"
[ "$failed" = 0 ]
