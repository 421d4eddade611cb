// In-process figures for the dictionary, each against a plain baseline
// measured in the same run, printed as a table of ratios at the end.
//
//   vantrel_bench [--table=FILE] NAME=FILE.dic... [benchmark flags]
//
// Each FILE is a packed dictionary; NAME labels its rows (large, everyday).
// The table goes to standard output, or is appended to FILE, in the rows of
// scripts/bench.sh: the ratio, its upper bound, PASS or MISS, and the two
// amounts compared.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "dic.h"
#include "puzzle.h"
#include "resident_memory.h"

namespace {

using vantrel::TDic;

constexpr const char* kNoProgramDir = "/nonexistent-vantrel-bench/";

std::unique_ptr<TDic> Load(const std::string& path) {
  auto dic = std::make_unique<TDic>(false, kNoProgramDir);
  dic->OpenDictionary(path);
  return dic;
}

std::vector<std::string> AllWords(TDic& dic) {
  std::vector<std::string> words;
  dic.SelectRange('a', 1, 'z', 255);
  std::string word;
  bool f6, f5, f4;
  while (dic.NextInRange(word, f6, f5, f4)) words.push_back(word);
  return words;
}

// The 3,125 strings that one candidate generation asks about, in capitals.
std::vector<std::string> PuzzleStrings() {
  std::vector<std::string> out;
  const vantrel::tgrid& g = vantrel::PuzzleRows;
  for (char a : g[0])
    for (char b : g[1])
      for (char c : g[2])
        for (char d : g[3])
          for (char e : g[4]) out.push_back({a, b, c, d, e});
  return out;
}

// The baselines get the same capitals as TDic and lower-case them into a
// reused buffer first, as a program keeping its words in them would.
void LowerInto(const std::string& s, std::string& lower) {
  lower.assign(s);
  for (char& c : lower) c = static_cast<char>(c | 0x20);
}

// Bytes allocated on the heap, including blocks large enough to be mapped on
// their own and the rooms that the loader maps itself.
size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd + vantrel::LargePageRoomBytes();
}

struct Fixture {
  std::string path;
  std::unique_ptr<TDic> dic;
  std::vector<std::string> words;
  std::unordered_set<std::string> set;
  std::vector<std::string_view> sorted;
  std::vector<std::string> queries, lowerQueries;
  size_t fileBytes = 0, dicHeap = 0, setHeap = 0;
};

Fixture MakeFixture(const std::string& path) {
  Fixture f;
  f.path = path;
  f.fileBytes = std::filesystem::file_size(path);
  const size_t before = HeapInUse();
  f.dic = Load(path);
  f.dicHeap = HeapInUse() - before;
  f.words = AllWords(*f.dic);
  const size_t beforeSet = HeapInUse();
  f.set = std::unordered_set<std::string>(f.words.begin(), f.words.end());
  f.setHeap = HeapInUse() - beforeSet;
  f.sorted.assign(f.words.begin(), f.words.end());
  std::sort(f.sorted.begin(), f.sorted.end());
  f.queries = PuzzleStrings();
  for (const std::string& q : f.queries) LowerInto(q, f.lowerQueries.emplace_back());

  // All three must agree before their times mean anything.
  size_t inDic = 0, inSet = 0, inSorted = 0;
  for (size_t i = 0; i < f.queries.size(); ++i) {
    inDic += f.dic->IsWord(f.queries[i]);
    inSet += f.set.count(f.lowerQueries[i]);
    inSorted += std::binary_search(f.sorted.begin(), f.sorted.end(), f.lowerQueries[i]);
  }
  if (inDic != inSet || inDic != inSorted) {
    std::fprintf(stderr, "%s: lookups disagree (%zu, %zu, %zu)\n", path.c_str(), inDic, inSet,
                 inSorted);
    std::exit(1);
  }
  return f;
}

void LookupsTDic(benchmark::State& state, Fixture* f) {
  for (auto _ : state) {
    for (const std::string& q : f->queries) benchmark::DoNotOptimize(f->dic->IsWord(q));
  }
}

void LookupsUnorderedSet(benchmark::State& state, Fixture* f) {
  std::string key;
  for (auto _ : state) {
    for (const std::string& q : f->queries) {
      LowerInto(q, key);
      benchmark::DoNotOptimize(f->set.count(key));
    }
  }
}

void LookupsSortedVector(benchmark::State& state, Fixture* f) {
  std::string key;
  for (auto _ : state) {
    for (const std::string& q : f->queries) {
      LowerInto(q, key);
      benchmark::DoNotOptimize(std::binary_search(f->sorted.begin(), f->sorted.end(), key));
    }
  }
}

void LoadTDic(benchmark::State& state, Fixture* f) {
  for (auto _ : state) benchmark::DoNotOptimize(Load(f->path));
}

// Reading the file into memory and finding its line breaks: the least that
// any loader of a line-based file does.
void LoadReadAndMemchr(benchmark::State& state, Fixture* f) {
  for (auto _ : state) {
    std::FILE* file = std::fopen(f->path.c_str(), "rb");
    std::string content(f->fileBytes, '\0');
    const size_t got = std::fread(content.data(), 1, content.size(), file);
    std::fclose(file);
    size_t lines = 0;
    for (const char *p = content.data(), *end = p + got;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))); ++p) {
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
}

// Keeps each benchmark's times per iteration (in the default unit,
// nanoseconds), one for each repetition, by name, for the ratio table. The
// script interleaves the repetitions at random, so that a busy spell of the
// machine slows every benchmark alike. The console shows only the
// aggregates of a benchmark that has several.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        nanoseconds[run.run_name.str()].push_back(run.GetAdjustedRealTime());
      }
      if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }
  std::map<std::string, std::vector<double>> nanoseconds;
};

// The value a quarter, a half and three quarters of the way through
// `values`, each the mean of the two middle ones where there is no middle
// one, as bench.sh takes them.
struct Quartiles {
  double q1, median, q3;
};
double MedianOf(const double* v, size_t n) {
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
Quartiles QuartilesOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size(), half = std::max<size_t>(n / 2, 1);
  return {MedianOf(values.data(), half), MedianOf(values.data(), n),
          MedianOf(values.data() + n - half, half)};
}

// One row of the table: `a` / `b` bytes against its upper bound `target`.
void BytesRow(std::FILE* out, const std::string& list, const char* figure, double a, double b,
              double target) {
  const double ratio = a / b;
  char bound[32], amounts[96];
  std::snprintf(bound, sizeof bound, "<= %g", target);
  std::snprintf(amounts, sizeof amounts, "%.0f / %.0f KB", a / 1024, b / 1024);
  std::fprintf(out, "%-9s %-52s %9.2fx %8s %-4s  %s\n", list.c_str(), figure, ratio, bound,
               ratio <= target ? "PASS" : "MISS", amounts);
}

// A row of a pair of benchmarks: the median ratio `r` against its upper
// bound `target`, with its interquartile range and the median times `a` and
// `b` in nanoseconds.
void PairRow(std::FILE* out, const std::string& list, const char* figure, const Quartiles& r,
             double a, double b, double target) {
  char bound[32], amounts[96];
  std::snprintf(bound, sizeof bound, "<= %g", target);
  std::snprintf(amounts, sizeof amounts, "IQR %.2f-%.2fx, %.1f / %.1f us", r.q1, r.q3, a / 1e3,
                b / 1e3);
  std::fprintf(out, "%-9s %-52s %9.2fx %8s %-4s  %s\n", list.c_str(), figure, r.median, bound,
               r.median <= target ? "PASS" : "MISS", amounts);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::pair<std::string, std::unique_ptr<Fixture>>> fixtures;
  std::FILE* table = stdout;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("--table=")) {
      table = std::fopen(arg.c_str() + 8, "a");
      if (table == nullptr) {
        std::perror(arg.c_str() + 8);
        return 1;
      }
      continue;
    }
    const size_t eq = arg.find('=');
    if (eq == std::string::npos) {
      std::fprintf(stderr,
                   "usage: vantrel_bench [--table=FILE] NAME=FILE.dic... [benchmark flags]\n");
      return 2;
    }
    fixtures.emplace_back(arg.substr(0, eq),
                          std::make_unique<Fixture>(MakeFixture(arg.substr(eq + 1))));
  }
  for (auto& [name, f] : fixtures) {
    benchmark::RegisterBenchmark((name + "/lookups/TDic").c_str(), LookupsTDic, f.get());
    benchmark::RegisterBenchmark((name + "/lookups/unordered_set").c_str(), LookupsUnorderedSet,
                                 f.get());
    benchmark::RegisterBenchmark((name + "/lookups/sorted_vector").c_str(), LookupsSortedVector,
                                 f.get());
    benchmark::RegisterBenchmark((name + "/load/TDic").c_str(), LoadTDic, f.get());
    benchmark::RegisterBenchmark((name + "/load/read_memchr").c_str(), LoadReadAndMemchr, f.get());
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  // A pair of benchmarks: the median ratio of their repetitions, taken in
  // the order run, with its interquartile range, and their median times.
  auto pair = [&](const std::string& figure, const std::string& list, const std::string& a,
                  const std::string& b, double target) {
    const std::vector<double>& ta = reporter.nanoseconds[list + "/" + a];
    const std::vector<double>& tb = reporter.nanoseconds[list + "/" + b];
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(ta.size(), tb.size()); ++i) ratios.push_back(ta[i] / tb[i]);
    if (ratios.empty()) return;  // filtered out
    const Quartiles r = QuartilesOf(ratios);
    PairRow(table, list, figure.c_str(), r, QuartilesOf(ta).median, QuartilesOf(tb).median, target);
  };
  for (auto& [name, f] : fixtures) {
    pair("3,125 lookups: TDic / unordered_set", name, "lookups/TDic", "lookups/unordered_set", 2);
    pair("3,125 lookups: TDic / sorted vector", name, "lookups/TDic", "lookups/sorted_vector", 1);
    pair("load + index: TDic / read + memchr", name, "load/TDic", "load/read_memchr", 2);
    BytesRow(table, name, "heap: TDic / packed file size", static_cast<double>(f->dicHeap),
             static_cast<double>(f->fileBytes), 1.5);
    const double words = static_cast<double>(f->words.size());
    char perWord[64];
    std::snprintf(perWord, sizeof perWord, "%.1f / %.1f", static_cast<double>(f->dicHeap) / words,
                  static_cast<double>(f->setHeap) / words);
    std::fprintf(table, "%-9s %-52s %10s   (%zu words)\n", name.c_str(),
                 "heap bytes per word: TDic / unordered_set", perWord, f->words.size());
  }
  if (table != stdout) std::fclose(table);
  return 0;
}
