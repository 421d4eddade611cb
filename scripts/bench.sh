#!/usr/bin/env bash
# Builds Vantrel for speed and prints its figures, each a ratio against a
# baseline measured side by side in the same run: lookups, loading and memory
# in process (Google Benchmark), and the plain-text import as whole processes.
# Arguments go to the in-process benchmark (for example --benchmark_min_time=2).
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's largest American word list is the large case; it is not part of the
# project.
scripts/setup.sh wamerican-insane
large_list=/usr/share/dict/american-english-insane

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVANTREL_BENCH=ON -DVANTREL_APP=OFF \
  -DVANTREL_TESTS=OFF >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null
bin=build-bench/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin/vantrel-cli" pack "$large_list" "$work/large.dic" --force
"$bin/vantrel_bench" large="$work/large.dic" everyday="$bin/Full.Dic" "$@"

# The import: about 100 MB of text made from the word lists, packed by the
# tool and, for comparison, reduced to its sorted distinct words by a
# standard pipeline. Each is timed as the best of three runs.
"$bin/make_bench_text" 100 "$large_list" data/words.txt >"$work/text.txt"
seconds() {
  local best=""
  for _ in 1 2 3; do
    local start end
    start=$(date +%s.%N)
    "$@"
    end=$(date +%s.%N)
    best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; print (b == "" || t < b) ? t : b }')
  done
  echo "$best"
}
pack() { "$bin/vantrel-cli" pack "$work/text.txt" "$work/text.dic" --force; }
pipeline() {
  LC_ALL=C tr A-Z a-z <"$work/text.txt" | LC_ALL=C tr -cs a-z '\n' | LC_ALL=C sort -u >"$work/pipeline.txt"
}
pack_s=$(seconds pack)
pipeline_s=$(seconds pipeline)

"$bin/vantrel-cli" pack "$work/text.dic" "$work/exported.txt" --force
if tr -d '\r' <"$work/exported.txt" | cmp -s - <(grep -v '^$' "$work/pipeline.txt"); then
  same=yes
else
  same=NO
fi
mb=$(awk -v b="$(stat -c %s "$work/text.txt")" 'BEGIN { printf "%.0f", b / 1e6 }')
awk -v p="$pack_s" -v q="$pipeline_s" -v mb="$mb" -v same="$same" 'BEGIN {
  printf "%-10s %-44s %9.2fx %8s\n", "text", "import " mb " MB: vantrel-cli pack / tr|tr|sort -u", p / q, "<= 0.25"
  printf "%-10s %-44s %10s\n", "text", "seconds: vantrel-cli pack / pipeline", sprintf("%.2f / %.2f", p, q)
  printf "%-10s %-44s %10s\n", "text", "the same words", same
}'
[ "$same" = yes ]
