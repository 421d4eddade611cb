// A plain-text importer written only to be fast, as the yardstick for
// `vantrel-cli pack`: the text is mapped into memory and cut into one piece
// per thread; each thread deals the lower-cased words of its piece into
// buckets by their first two letters. Then each bucket in turn, on whichever
// thread is free, goes through a hash table small enough for the cache, and
// its distinct words are sorted and packed. The buckets are in byte order, so
// their outputs are simply written one after the other.
//
//   limit_import [--threads N] TEXT DEST
//
// DEST gets exactly what `vantrel-cli pack TEXT DEST` writes: the word list,
// one word and CR LF per line, when DEST ends in .txt; else the packed
// entries, each followed by CR LF. The text rules are the importer's: a word
// is a maximal run of the letters a to z once A to Z are lower-cased; a CR is
// dropped, so that the letters on both sides of it join; a byte 26 at the
// start of a line ends the text, and one inside a line skips the rest of that
// line. Text that starts as a packed dictionary is not handled (exit 2). DEST
// is written as durably as the tool writes it: synced, renamed into place,
// and its folder synced.

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr unsigned char kCtrlZ = 26;
// Buckets by the first two letters: 27 per initial, the first for the word
// of that one letter, so that the buckets in turn are in byte order.
constexpr size_t kBuckets = 26 * 27;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "limit_import: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(1);
}

// 0 for a separator, the lower-case letter for a letter, 1 for a CR.
struct ByteClasses {
  unsigned char of[256] = {};
  ByteClasses() {
    for (int c = 'a'; c <= 'z'; ++c) of[c] = of[c - 32] = static_cast<unsigned char>(c);
    of['\r'] = 1;
  }
};
const ByteClasses kClasses;

bool JoinsWord(unsigned char c) { return kClasses.of[c] != 0; }

uint64_t Load8(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// The word bytes must be readable 8 bytes past their end.
uint64_t HashOf(const char* p, size_t n) {
  uint64_t h = n * 0x9E3779B97F4A7C15u;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) h = (h ^ Load8(p + i)) * 0xFF51AFD7ED558CCDu;
  if (i < n) h = (h ^ (Load8(p + i) & (~uint64_t{0} >> (64 - 8 * (n - i))))) * 0xC4CEB9FE1A85EC53u;
  return h ^ (h >> 29);
}

// A word's first eight bytes as a number, first byte most significant.
uint64_t KeyOf(const char* p, size_t n) {
  uint64_t k = 0;
  std::memcpy(&k, p, std::min<size_t>(n, 8));
  return __builtin_bswap64(k);
}

struct Word {
  uint64_t key;
  const char* bytes;
  size_t size;
  bool operator<(const Word& o) const {
    if (key != o.key) return key < o.key;
    return std::string_view(bytes, size) < std::string_view(o.bytes, o.size);
  }
  bool operator==(const Word& o) const {
    return size == o.size && std::memcmp(bytes, o.bytes, size) == 0;
  }
};

// The words of one piece, lower-cased, dealt into streams by bucket: each
// word as a length byte (255: eight more bytes of length follow) and its
// bytes.
struct Dealt {
  std::vector<std::string> streams = std::vector<std::string>(kBuckets);

  void Add(const char* word, size_t n) {
    const size_t b = static_cast<size_t>(word[0] - 'a') * 27 + (n > 1 ? word[1] - 'a' + 1 : 0);
    std::string& s = streams[b];
    if (n < 255) {
      s += static_cast<char>(n);
    } else {
      s += static_cast<char>(255);
      s.append(reinterpret_cast<const char*>(&n), sizeof n);
    }
    s.append(word, n);
  }
};

// Skipped stretches: from a byte 26 inside a line up to its LF.
struct Stretch {
  size_t begin, end;
};

// Deals the words of text[begin, end), the skipped stretches taken as
// separators. `begin` follows a separator; a word that reaches `end` ends
// there.
void ScanPiece(const char* text, size_t begin, size_t end, const std::vector<Stretch>& skips,
               Dealt& dealt) {
  auto skip = std::lower_bound(skips.begin(), skips.end(), begin,
                               [](const Stretch& s, size_t at) { return s.end <= at; });
  std::string word;
  size_t at = begin;
  while (at < end) {
    size_t stop = end;
    if (skip != skips.end() && skip->begin < end) stop = std::max(at, skip->begin);
    for (size_t i = at; i < stop; ++i) {
      const unsigned char c = kClasses.of[static_cast<unsigned char>(text[i])];
      if (c > 1) {
        word += static_cast<char>(c);
      } else if (c == 0 && !word.empty()) {
        dealt.Add(word.data(), word.size());
        word.clear();
      }
    }
    if (!word.empty()) dealt.Add(word.data(), word.size());
    word.clear();
    if (stop == end) break;
    at = skip->end;
    ++skip;
  }
}

// The distinct words of one bucket's streams, through an open-addressing
// table small enough to stay in the cache.
std::vector<Word> DistinctWords(const std::vector<const std::string*>& streams) {
  struct Slot {
    const char* bytes;  // nullptr: empty
    uint32_t size;      // the low 32 bits; the full size is checked on a match
    uint32_t tag;
  };
  std::vector<Slot> slots(256);
  std::vector<Word> words;
  for (const std::string* stream : streams) {
    const char* p = stream->data();
    const char* const end = p + stream->size() - 8;
    while (p < end) {
      size_t n = static_cast<unsigned char>(*p++);
      if (n == 255) {
        std::memcpy(&n, p, sizeof n);
        p += sizeof n;
      }
      const char* w = p;
      p += n;
      const uint64_t h = HashOf(w, n);
      const uint32_t tag = static_cast<uint32_t>(h >> 32);
      const size_t mask = slots.size() - 1;
      for (size_t i = h & mask;; i = (i + 1) & mask) {
        Slot& s = slots[i];
        if (!s.bytes) {
          s = {w, static_cast<uint32_t>(n), tag};
          words.push_back({KeyOf(w, n), w, n});
          if (words.size() * 2 > slots.size()) {
            std::vector<Slot> old(slots.size() * 2);
            old.swap(slots);
            for (const Word& kept : words) {
              const uint64_t kh = HashOf(kept.bytes, kept.size);
              size_t j = kh & (slots.size() - 1);
              while (slots[j].bytes) j = (j + 1) & (slots.size() - 1);
              slots[j] = {kept.bytes, static_cast<uint32_t>(kept.size),
                          static_cast<uint32_t>(kh >> 32)};
            }
          }
          break;
        }
        if (s.tag == tag && s.size == static_cast<uint32_t>(n) && std::memcmp(s.bytes, w, n) == 0) {
          break;
        }
      }
    }
  }
  return words;
}

// Runs work(i) for i in [0, count) on threads of their own.
template <typename Work>
void OnThreads(size_t count, Work work) {
  std::vector<std::thread> threads;
  for (size_t i = 1; i < count; ++i) threads.emplace_back(work, i);
  work(0);
  for (std::thread& t : threads) t.join();
}

unsigned CoresAvailable() {
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(1, CPU_COUNT(&cpus));
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int main(int argc, char** argv) {
  size_t threads = CoresAvailable();
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--threads" && i + 1 < argc) {
      threads = std::max(1, std::atoi(argv[++i]));
    } else {
      files.push_back(argv[i]);
    }
  }
  if (files.size() != 2) {
    std::fprintf(stderr, "usage: limit_import [--threads N] TEXT DEST\n");
    return 2;
  }
  const bool wordList =
      files[1].size() >= 4 && strcasecmp(files[1].c_str() + files[1].size() - 4, ".txt") == 0;

  const int in = open(files[0].c_str(), O_RDONLY);
  struct stat st;
  if (in < 0 || fstat(in, &st) != 0) Fail(files[0]);
  const size_t size = static_cast<size_t>(st.st_size);
  const char* text = "";
  if (size > 0) {
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, in, 0);
    if (map == MAP_FAILED) Fail(files[0]);
    text = static_cast<const char*>(map);
  }
  // A packed dictionary starts its first line with a byte of 128 or more.
  for (size_t i = 0; i < size && text[i] != '\n' && text[i] != kCtrlZ; ++i) {
    if (text[i] == '\r') continue;
    if (static_cast<unsigned char>(text[i]) >= 128 &&
        std::string_view(text + i, size - i).substr(0, 3) != "\xEF\xBB\xBF") {
      std::fprintf(stderr, "limit_import: %s is packed, not text\n", files[0].c_str());
      return 2;
    }
    break;
  }

  // The bytes 26, found on all threads; then the end of the text and the
  // skipped stretches, in order.
  std::vector<std::vector<size_t>> marks(threads);
  OnThreads(threads, [&](size_t t) {
    const char* from = text + size / threads * t;
    const char* to = t + 1 == threads ? text + size : text + size / threads * (t + 1);
    while (const void* m = std::memchr(from, kCtrlZ, static_cast<size_t>(to - from))) {
      marks[t].push_back(static_cast<size_t>(static_cast<const char*>(m) - text));
      from = static_cast<const char*>(m) + 1;
    }
  });
  size_t textEnd = size;
  std::vector<Stretch> skips;
  for (const std::vector<size_t>& list : marks) {
    for (size_t q : list) {
      if (q >= textEnd) break;
      if (!skips.empty() && q < skips.back().end) continue;
      if (q == 0 || text[q - 1] == '\n') {
        textEnd = q;
        break;
      }
      const void* lf = std::memchr(text + q, '\n', size - q);
      skips.push_back({q, lf ? static_cast<size_t>(static_cast<const char*>(lf) - text) : size});
    }
  }

  // Pieces cut just after a separator, so that no word crosses between them.
  std::vector<size_t> bounds{0};
  for (size_t t = 1; t < threads; ++t) {
    size_t at = std::max(bounds.back(), textEnd / threads * t);
    while (at > 0 && at < textEnd && JoinsWord(static_cast<unsigned char>(text[at - 1]))) ++at;
    bounds.push_back(at);
  }
  bounds.push_back(textEnd);

  std::vector<Dealt> dealt(threads);
  OnThreads(threads, [&](size_t t) {
    ScanPiece(text, bounds[t], bounds[t + 1], skips, dealt[t]);
    // The hash reads up to eight bytes past a word.
    for (std::string& stream : dealt[t].streams) stream.append(8, '\0');
  });

  // Each bucket gathered from every thread, freed of repeats and sorted.
  std::vector<std::vector<Word>> buckets(kBuckets);
  std::atomic<size_t> nextBucket{0};
  OnThreads(threads, [&](size_t) {
    std::vector<const std::string*> streams(threads);
    for (size_t b; (b = nextBucket++) < kBuckets;) {
      for (size_t t = 0; t < threads; ++t) streams[t] = &dealt[t].streams[b];
      buckets[b] = DistinctWords(streams);
      std::sort(buckets[b].begin(), buckets[b].end());
    }
  });
  size_t count = 0;
  for (const std::vector<Word>& words : buckets) count += words.size();
  if (count > 2147483647u) {
    std::fprintf(stderr, "limit_import: more than 2147483647 entries\n");
    return 1;
  }

  // Each bucket written out on its own, against the last word before it.
  std::vector<Word> before(kBuckets, Word{0, "", 0});
  for (size_t b = 1; b < kBuckets; ++b) {
    before[b] = buckets[b - 1].empty() ? before[b - 1] : buckets[b - 1].back();
  }
  std::vector<std::string> out(kBuckets);
  nextBucket = 0;
  OnThreads(threads, [&](size_t) {
    for (size_t b; (b = nextBucket++) < kBuckets;) {
      std::string& o = out[b];
      Word previous = before[b];
      for (const Word& w : buckets[b]) {
        if (wordList) {
          o.append(w.bytes, w.size);
        } else {
          const size_t limit = std::min({previous.size, w.size, size_t{15}});
          size_t shared = 0;
          while (shared < limit && previous.bytes[shared] == w.bytes[shared]) ++shared;
          o += static_cast<char>(0x80 | shared);
          o.append(w.bytes + shared, w.size - shared);
        }
        o += "\r\n";
        previous = w;
      }
    }
  });

  // As durably as the tool writes it: into a file beside DEST, synced, then
  // renamed over DEST, and the folder synced.
  const std::string temporary = files[1] + ".limit-import";
  const int dest = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (dest < 0) Fail(temporary);
  for (const std::string& o : out) {
    for (size_t done = 0; done < o.size();) {
      const ssize_t n = write(dest, o.data() + done, o.size() - done);
      if (n < 0) Fail(temporary);
      done += static_cast<size_t>(n);
    }
  }
  if (fsync(dest) != 0 || close(dest) != 0) Fail(temporary);
  if (rename(temporary.c_str(), files[1].c_str()) != 0) Fail(files[1]);
  const size_t slash = files[1].rfind('/');
  const std::string folder = slash == std::string::npos ? "." : files[1].substr(0, slash + 1);
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (directory < 0 || fsync(directory) != 0) Fail(folder);
  close(directory);
  return 0;
}
