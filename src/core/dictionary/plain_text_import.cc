// The plain-text import, read in chunks and spread over threads.
//
// Each chunk goes through two steps. First, on the reading thread, the byte-26
// rules are settled in place: a skipped stretch (from a byte 26 inside a line
// up to its LF) is overwritten with blanks, and the chunk is cut where a byte
// 26 at the start of a line ends the text. What is left holds letters, CRs and
// separators, and its words are the maximal runs of letters once the CRs are
// taken out. Second, the chunk is split into one piece per thread, each cut
// just after a separator, so that no word crosses between pieces; each thread
// finds the words of its piece and deals them into buckets by their first two
// letters. Then the threads take the buckets in turn, each adding the words of
// one bucket to that bucket's set. Only the word that reaches the end of a
// chunk is carried over to the next. At the end each bucket is sorted and
// packed on its own, on all threads at once.
//
// A regular file is read by all the threads at once, each copying its part
// of the next chunk; a stream is read ahead, on a thread of its own, while
// the words of one chunk are dealt and taken.

#include "plain_text_import.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "compact_offsets.h"
#include "compiler.h"
#include "file_util.h"
#include "input_file.h"
#include "packed_entry.h"
#include "pod_buffer.h"
#include "word_set.h"
#include "worker_pool.h"

namespace vantrel {
namespace {

constexpr char kCtrlZ = 26;
constexpr size_t kBatch = 1024;

bool IsLetterByte(char c) {
  const char lower = static_cast<char>(c | 0x20);
  return lower >= 'a' && lower <= 'z';
}

// Lower-cases the letters A to Z of data[0, size) in ASCII and calls
// each(begin, end) for every maximal run of the letters a to z in it. Text is
// read 16 bytes at a time, so that the cost goes with the words, not the
// bytes.
template <typename Each>
void ForEachLetterRun(char* data, size_t size, Each&& each) {
  bool inRun = false;
  size_t start = 0;
  // Takes the letters of the block of `width` bytes at `at`, given as the
  // bits of `letters`.
  auto takeBlock = [&](size_t at, uint32_t letters, int width) {
    const uint32_t all = width == 32 ? ~0u : (1u << width) - 1;
    for (int pos = 0; pos < width;) {
      const uint32_t from = all & ~((1u << pos) - 1);
      const uint32_t next = (inRun ? ~letters : letters) & from;
      if (next == 0) break;
      pos = std::countr_zero(next);
      if (inRun) {
        each(start, at + static_cast<size_t>(pos));
      } else {
        start = at + static_cast<size_t>(pos);
      }
      inRun = !inRun;
    }
  };
  size_t i = 0;
#if defined(__SSE2__)
  // A byte is a letter when, with bit 5 set, it lies from 'a' to 'z'; moved
  // so that 'a' becomes -128, that is a signed comparison.
  const __m128i bit5 = _mm_set1_epi8(0x20);
  const __m128i shift = _mm_set1_epi8(static_cast<char>(0x80 - 'a'));
  const __m128i limit = _mm_set1_epi8(static_cast<char>(0x80 - 'a' + 'z' + 1 - 256));
  for (; i + 16 <= size; i += 16) {
    auto* block = reinterpret_cast<__m128i*>(data + i);
    const __m128i bytes = _mm_loadu_si128(block);
    const __m128i isLetter = _mm_cmplt_epi8(_mm_add_epi8(_mm_or_si128(bytes, bit5), shift), limit);
    _mm_storeu_si128(block, _mm_or_si128(bytes, _mm_and_si128(isLetter, bit5)));
    takeBlock(i, static_cast<uint32_t>(_mm_movemask_epi8(isLetter)), 16);
  }
#endif
  for (; i < size; i += 16) {
    const int width = static_cast<int>(std::min<size_t>(16, size - i));
    uint32_t letters = 0;
    for (int k = 0; k < width; ++k) {
      char& c = data[i + static_cast<size_t>(k)];
      if (IsLetterByte(c)) {
        c = static_cast<char>(c | 0x20);
        letters |= 1u << k;
      }
    }
    takeBlock(i, letters, width);
  }
  if (inRun) each(start, size);
}

// What the byte-26 rules need to know of the text before a chunk.
struct ChunkEdge {
  bool lineStart = true;  // the chunk starts a line
  bool skipping = false;  // inside a skipped stretch, which its next LF ends
};

// Settles the byte-26 rules of chunk[0, size) in place, as described at the
// top, and updates `edge` for the next chunk. Returns how many bytes belong
// to the text; fewer than `size`, with `ended` set, when the text ends here.
// No byte 26 lies before `firstMark`.
size_t SettleEndMarks(char* chunk, size_t size, size_t firstMark, ChunkEdge& edge, bool& ended) {
  // Blanks from `from` up to the next LF, which stays; false when the chunk
  // ends first.
  auto blankToLineEnd = [&](size_t from, size_t& lineEnd) {
    const void* lf = std::memchr(chunk + from, '\n', size - from);
    lineEnd = lf ? static_cast<size_t>(static_cast<const char*>(lf) - chunk) : size;
    std::memset(chunk + from, ' ', lineEnd - from);
    return lf != nullptr;
  };
  size_t at = 0;
  if (edge.skipping) {
    if (!blankToLineEnd(0, at)) return size;
    edge.skipping = false;
  }
  at = std::max(at, firstMark);
  while (const void* mark = std::memchr(chunk + at, kCtrlZ, size - at)) {
    const size_t q = static_cast<size_t>(static_cast<const char*>(mark) - chunk);
    if (q == 0 ? edge.lineStart : chunk[q - 1] == '\n') {
      ended = true;
      return q;
    }
    if (!blankToLineEnd(q, at)) {
      edge.skipping = true;
      break;
    }
  }
  edge.lineStart = chunk[size - 1] == '\n';
  return size;
}

// Splits [0, size) into at most `count` pieces, each but the last ending just
// after a separator (a byte that is neither a letter nor a CR). Returns the
// bounds of the pieces that are not empty.
std::vector<size_t> SplitAtSeparators(const char* chunk, size_t size, size_t count) {
  std::vector<size_t> bounds{0};
  for (size_t i = 1; i < count && bounds.back() < size; ++i) {
    size_t at = std::max(bounds.back() + 1, size / count * i);
    while (at < size && (IsLetterByte(chunk[at - 1]) || chunk[at - 1] == '\r')) ++at;
    if (at >= size) break;
    bounds.push_back(at);
  }
  bounds.push_back(size);
  return bounds;
}

// Buckets by the first two letters of a word: 27 per initial, the first for
// the word of that one letter alone. Each bucket keeps its own set of words,
// small enough to stay in the cache while one thread fills it, and the
// buckets in turn follow byte order, so that they are sorted and packed
// apart, on all threads at once. One thread alone has one bucket: the
// buckets' own cost would outweigh what they save on a short text.
constexpr size_t kBuckets = 26 * 27;

// A regular file shorter than this is imported on one thread.
constexpr size_t kOneThreadBelow = size_t{1} << 16;

size_t BucketCount(size_t threads) { return threads > 1 ? kBuckets : 1; }

// The size of the next chunk after one of `want` bytes that took `spent`:
// twice as large up to `capacity`, unless a progress interval asks for
// chunks that take about that long, down to `fewest` bytes.
size_t NextChunkSize(size_t want, size_t capacity, size_t fewest,
                     std::chrono::steady_clock::duration spent,
                     std::chrono::milliseconds interval) {
  if (interval.count() > 0 && spent > interval) return std::max(want / 2, std::min(fewest, want));
  if (interval.count() > 0 && spent * 2 > interval) return want;
  return std::min(want * 2, capacity);
}

// The bucket of `word` among `buckets` (kBuckets or 1).
size_t BucketOf(std::string_view word, size_t buckets) {
  if (buckets == 1) return 0;
  return static_cast<size_t>(word[0] - 'a') * 27 +
         (word.size() > 1 ? static_cast<size_t>(word[1] - 'a') + 1 : 0);
}

// The words that one thread found in its piece of a chunk, dealt by bucket:
// each as its place in the chunk, so that nothing is copied yet. A word
// joined to the one carried over from the chunk before is kept whole.
struct DealtWords {
  struct Span {
    uint32_t offset;
    uint32_t size;
  };
  explicit DealtWords(size_t buckets) : spans(buckets) {}
  std::vector<std::vector<Span>> spans;  // one per bucket
  std::vector<std::string> joined;
};

// Deals the words of chunk[begin, begin + size) into `dealt`. The piece
// continues the word `carryIn` (empty when it starts with no word pending).
// With `carryOut`, the word that reaches the end of the piece is put there
// instead, as the next chunk may continue it.
void ScanPiece(char* chunk, size_t begin, size_t size, const std::string& carryIn,
               std::string* carryOut, DealtWords& dealt) {
  char* const piece = chunk + begin;
  // A CR is dropped: the letters on both sides of it join.
  if (char* cr = static_cast<char*>(std::memchr(piece, '\r', size))) {
    size = static_cast<size_t>(std::remove(cr, piece + size, '\r') - piece);
  }
  bool carryTaken = carryIn.empty();
  ForEachLetterRun(piece, size, [&](size_t from, size_t to) {
    const std::string_view run(piece + from, to - from);
    const bool joinsCarry = from == 0 && !carryTaken;
    if (joinsCarry) carryTaken = true;
    if (to == size && carryOut) {
      *carryOut = joinsCarry ? carryIn + std::string(run) : std::string(run);
    } else if (joinsCarry) {
      dealt.joined.push_back(carryIn + std::string(run));
    } else {
      std::vector<DealtWords::Span>& spans = dealt.spans[BucketOf(run, dealt.spans.size())];
      // A word just like the last one of its bucket adds nothing; this keeps
      // a text of one word repeated from piling up in one bucket.
      if (!spans.empty() && spans.back().size == run.size() &&
          std::memcmp(chunk + spans.back().offset, run.data(), run.size()) == 0) {
        return;
      }
      spans.push_back({static_cast<uint32_t>(begin + from), static_cast<uint32_t>(run.size())});
    }
  });
  if (!carryTaken) {
    if (size == 0 && carryOut) {
      *carryOut = carryIn;
    } else {
      dealt.joined.push_back(carryIn);
    }
  }
}

// Adds the words of bucket `b` that every thread dealt from `chunk` to
// `words`, and forgets them.
void TakeBucket(const char* chunk, std::vector<DealtWords>& dealt, size_t b, WordSet& words) {
  size_t total = 0;
  for (const DealtWords& thread : dealt) total += thread.spans[b].size();
  if (total == 0) return;  // most buckets of a short text
  std::vector<std::string_view> batch;
  batch.reserve(std::min(total, kBatch));
  for (DealtWords& thread : dealt) {
    for (const DealtWords::Span& span : thread.spans[b]) {
      // The word was written by another thread; it is fetched while the
      // batch fills, before it is hashed.
      PrefetchForRead(chunk + span.offset);
      batch.emplace_back(chunk + span.offset, span.size);
      if (batch.size() == kBatch) {
        words.InsertAll(batch);
        batch.clear();
      }
    }
    thread.spans[b].clear();
  }
  words.InsertAll(batch);
}

// Fills buffer[0, capacity) from `file`; fewer bytes only at its end.
size_t ReadChunk(InputFile& file, char* buffer, size_t capacity) {
  size_t used = 0;
  while (used < capacity) {
    const size_t n = file.Read(buffer + used, capacity - used);
    if (n == 0) break;
    used += n;
  }
  return used;
}

// Fills buffer[0, capacity) from the regular file `file`, as ReadChunk
// does, with the file's bytes read in one part per thread of `pool`, all at
// once: one thread copies from the page cache at a fraction of the speed of
// several. Each thread also looks for a byte 26 in its part while it is in
// the cache; `firstMark` is set to the place of the first one, or to the
// size read when there is none.
size_t ReadChunkAtOnce(InputFile& file, char* buffer, size_t capacity, WorkerPool& pool,
                       size_t& firstMark) {
  size_t used = 0;
  std::optional<uint64_t> offset;
  // The place of the first byte 26 in buffer[from, from + size), or none.
  auto markIn = [&](size_t from, size_t size) -> std::optional<size_t> {
    const void* mark = std::memchr(buffer + from, kCtrlZ, size);
    if (!mark) return std::nullopt;
    return static_cast<size_t>(static_cast<const char*>(mark) - buffer);
  };
  // Bytes that Peek looked at come first, in turn.
  while (used < capacity && !(offset = file.Offset())) {
    const size_t n = file.Read(buffer + used, capacity - used);
    if (n == 0) break;
    used += n;
  }
  std::optional<size_t> mark = markIn(0, used);
  const size_t rest = capacity - used;
  if (rest == 0 || !offset) {
    firstMark = mark.value_or(used);
    return used;
  }
  const size_t parts = std::min(pool.Threads(), rest);
  std::vector<size_t> got(parts);
  std::vector<std::optional<size_t>> marks(parts);
  auto partStart = [&](size_t i) { return i == parts ? rest : rest / parts * i; };
  pool.Run(parts, [&](size_t i) {
    got[i] = file.ReadAt(buffer + used + partStart(i), partStart(i + 1) - partStart(i),
                         *offset + partStart(i));
    marks[i] = markIn(used + partStart(i), got[i]);
  });
  // A part cut short met the end of the file; what lies past it is not
  // taken, as a file that grew meanwhile is read on from there next time.
  size_t taken = 0;
  for (size_t i = 0; i < parts; ++i) {
    if (!mark) mark = marks[i];
    taken += got[i];
    if (got[i] < partStart(i + 1) - partStart(i)) break;
  }
  file.Skip(taken);
  firstMark = mark.value_or(used + taken);
  return used + taken;
}

// Reads the next chunk on a thread of its own while the words of this one
// are dealt and taken; Size waits for it.
class ReadAhead {
 public:
  ReadAhead(InputFile& file, char* buffer, size_t capacity)
      : thread_([this, &file, buffer, capacity] {
          try {
            size_ = ReadChunk(file, buffer, capacity);
          } catch (...) {
            error_ = std::current_exception();
          }
        }) {}
  ~ReadAhead() {
    if (thread_.joinable()) thread_.join();
  }
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  size_t Size() {
    thread_.join();
    if (error_) std::rethrow_exception(error_);
    return size_;
  }

 private:
  size_t size_ = 0;
  std::exception_ptr error_;
  std::thread thread_;  // the last member: it starts once the others are set
};

unsigned CoresAvailable() {
  // The cores that this process may run on, which taskset may narrow below
  // those of the machine.
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) {
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&cpus)));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

// A word with its first eight bytes as a number, the first byte the most
// significant, so that most comparisons of a sort read no word bytes. Orders
// as the words do in byte order, since words hold no byte 0.
struct KeyedWord {
  uint64_t key;
  std::string_view word;

  explicit KeyedWord(std::string_view w) : key(0), word(w) {
    std::memcpy(&key, w.data(), std::min<size_t>(w.size(), sizeof key));
    if constexpr (std::endian::native == std::endian::little) key = ByteSwap64(key);
  }
  bool operator<(const KeyedWord& other) const {
    return key != other.key ? key < other.key : word < other.word;
  }
};

// The words of `set` in ascending byte order.
std::vector<KeyedWord> SortedWords(const WordSet& set) {
  std::vector<KeyedWord> sorted;
  sorted.reserve(set.Size());
  for (std::string_view word : set.Views()) sorted.emplace_back(word);
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

// Runs work(b) for every bucket, on the threads of `pool`, each taking the
// next bucket not yet taken.
template <typename Work>
void ForEachBucket(WorkerPool& pool, size_t buckets, Work work) {
  std::atomic<size_t> next{0};
  pool.Run(std::min(pool.Threads(), buckets), [&](size_t) {
    for (size_t b; (b = next++) < buckets;) work(b);
  });
}

// The packed entries of the sorted buckets, each packed against the last
// word before it.
EntryList PackBuckets(const std::vector<std::vector<KeyedWord>>& sorted, WorkerPool& pool) {
  const size_t buckets = sorted.size();
  std::vector<std::string_view> before(buckets);
  for (size_t b = 1; b < buckets; ++b) {
    before[b] = sorted[b - 1].empty() ? before[b - 1] : sorted[b - 1].back().word;
  }
  std::vector<std::string> bytes(buckets);
  std::vector<std::vector<uint32_t>> sizes(buckets);
  ForEachBucket(pool, buckets, [&](size_t b) {
    std::string_view previous = before[b];
    for (const KeyedWord& keyed : sorted[b]) {
      const size_t start = bytes[b].size();
      AppendPackedEntry(bytes[b], previous, keyed.word, false, false, false);
      sizes[b].push_back(static_cast<uint32_t>(bytes[b].size() - start));
      previous = keyed.word;
    }
  });
  size_t totalBytes = 0, totalEntries = 0;
  for (size_t b = 0; b < buckets; ++b) {
    totalBytes += bytes[b].size();
    totalEntries += sizes[b].size();
  }
  if (totalBytes > std::numeric_limits<uint32_t>::max()) {
    throw std::length_error("The entries exceed 4 GiB");
  }
  PodBuffer<char> all;
  all.Reserve(totalBytes);
  CompactOffsets offsets;
  offsets.Reserve(totalEntries + 1);
  uint32_t end = 0;
  offsets.Push(end);
  for (size_t b = 0; b < buckets; ++b) {
    all.Append(bytes[b].data(), bytes[b].size());
    for (uint32_t size : sizes[b]) offsets.Push(end += size);
    std::string().swap(bytes[b]);
  }
  EntryList entries;
  entries.Assign(std::move(all), std::move(offsets));
  return entries;
}

[[noreturn]] void RefuseTooManyWords(const InputFile& file, int64_t maxWords) {
  throw FileError("Cannot read file " + file.Name() + ": more than " + std::to_string(maxWords) +
                  " entries");
}

}  // namespace

EntryList ImportPlainTextEntries(InputFile& file, const PlainTextImportOptions& options) {
  // A short regular file is read on the calling thread alone, in one chunk
  // of about its size: starting threads and a large buffer would cost more
  // than its words (one thread takes about 1.3 ms for 64 KiB).
  const bool small = options.threads == 0 && file.Regular() &&
                     file.SizeHint() < std::min<size_t>(options.pieceSize, kOneThreadBelow);
  const size_t threads = options.threads > 0 ? options.threads : small ? 1 : CoresAvailable();
  // A word's place in a chunk is held in 32 bits, and the memory of a
  // chunk is bounded.
  const size_t maxPiece =
      std::max<size_t>(std::min(options.maxChunkSize, size_t{1} << 31) / threads, 1);
  const size_t pieceSize =
      std::clamp<size_t>(small ? file.SizeHint() + 1 : options.pieceSize, 1, maxPiece);
  const size_t capacity = pieceSize * threads;
  // The same threads serve every round: reading, dealing, taking, sorting
  // and packing.
  WorkerPool pool(threads);
  const size_t buckets = BucketCount(threads);
  std::vector<WordSet> sets(buckets);
  std::vector<DealtWords> dealt(threads, DealtWords(buckets));
  auto countWords = [&] {
    int64_t count = 0;
    for (const WordSet& set : sets) count += static_cast<int64_t>(set.Size());
    return count;
  };

  // A stream with more than one thread is read ahead into a second buffer:
  // the next chunk is read on a thread of its own while the threads deal and
  // take the words of this one. A regular file is read into the one buffer
  // by all the threads at once, between chunks.
  const bool regular = file.Regular();
  std::unique_ptr<char[]> chunk(new char[capacity]);
  std::unique_ptr<char[]> next(threads > 1 && !regular ? new char[capacity] : nullptr);
  // Where the first byte 26 of the chunk read last may lie: a stream's are
  // found as the chunk is settled.
  size_t firstMark = 0;
  auto readChunk = [&](char* buffer, size_t want) {
    return regular ? ReadChunkAtOnce(file, buffer, want, pool, firstMark)
                   : ReadChunk(file, buffer, want);
  };
  ChunkEdge edge;
  bool ended = false;
  std::string carry, nextCarry;
  uint64_t bytesRead = 0;
  // With several threads the first chunks are smaller, growing to the full
  // size, so that the threads start soon.
  size_t want = threads > 1 ? std::max<size_t>(capacity / 8, 1) : capacity;
  // A chunk's time runs from one report to the next.
  const size_t fewest = std::min(kOneThreadBelow * threads, capacity);
  auto chunkStart = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration chunkTime{0};
  size_t size = readChunk(chunk.get(), want);
  while (size > 0) {
    want = NextChunkSize(want, capacity, fewest, chunkTime, options.progressInterval);
    bytesRead += size;
    const size_t textSize = SettleEndMarks(chunk.get(), size, firstMark, edge, ended);
    const std::vector<size_t> bounds = SplitAtSeparators(chunk.get(), textSize, threads);
    const size_t pieces = bounds.size() - 1;
    std::optional<ReadAhead> readAhead;
    if (next && !ended) readAhead.emplace(file, next.get(), want);
    pool.Run(pieces, [&](size_t i) {
      ScanPiece(chunk.get(), bounds[i], bounds[i + 1] - bounds[i], i == 0 ? carry : std::string(),
                i + 1 == pieces ? &nextCarry : nullptr, dealt[i]);
    });
    ForEachBucket(pool, buckets, [&](size_t b) { TakeBucket(chunk.get(), dealt, b, sets[b]); });
    for (DealtWords& thread : dealt) {
      for (const std::string& word : thread.joined) sets[BucketOf(word, buckets)].Insert(word);
      thread.joined.clear();
    }
    // With one thread the next chunk goes into this one's buffer, once its
    // words are taken.
    size_t nextSize = 0;
    if (readAhead) {
      nextSize = readAhead->Size();
    } else if (!ended) {
      nextSize = readChunk(chunk.get(), want);
    }
    if (next) std::swap(chunk, next);
    std::swap(carry, nextCarry);
    nextCarry.clear();
    if (countWords() > options.maxWords) RefuseTooManyWords(file, options.maxWords);
    if (options.onProgress) options.onProgress(bytesRead);
    const auto now = std::chrono::steady_clock::now();
    chunkTime = now - chunkStart;
    chunkStart = now;
    size = nextSize;
  }
  if (!carry.empty()) sets[BucketOf(carry, buckets)].Insert(carry);
  if (countWords() > options.maxWords) RefuseTooManyWords(file, options.maxWords);

  std::vector<std::vector<KeyedWord>> sorted(buckets);
  ForEachBucket(pool, buckets, [&](size_t b) { sorted[b] = SortedWords(sets[b]); });
  return PackBuckets(sorted, pool);
}

}  // namespace vantrel
