#include "dic.h"

#include <algorithm>
#include <limits>

#include "ascii.h"
#include "entry_summary.h"
#include "line_breaks.h"
#include "line_scan.h"
#include "packed_entry.h"

namespace vantrel {
namespace {

int32_t ClampedLength(size_t length) {
  return static_cast<int32_t>(std::min<size_t>(length, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void TDic::RebuildLetterIndex() {
  SettleCursor();
  figures_.reset();
  figureLines_.reset();
  longestSeen_ = 0;
  bytesSeen_ = 0;
  linesSeen_ = 0;
  indexPending_ = false;
  InitialStarts initials;
  if (const LineText* lines = Entries.Lines()) {
    figureLines_.emplace(*lines);
    if (!lines->Scanned()) {
      lookupIndex_.Invalidate();
      indexPending_ = true;
      IndexStale = false;
      return;
    }
    initials = lines->Initials();
  } else {
    EntrySummary summary;
    for (int32_t i = 0; i < Entries.Count(); ++i) summary.Add(Entries[i]);
    initials = summary.Initials();
    figures_ = summary;
  }
  wordCount_ = initials.Count();
  // Such entries as InitialStarts describes belong to the initial before
  // them; they are still decoded like any other, and one that decodes to the
  // empty word is never delivered as a word.
  letterStart_ = initials.LetterStarts();
  lookupIndex_.Reset(letterStart_);
  IndexStale = false;
}

void TDic::TakeLinesIndex() const {
  // The entries are still the lines the rebuild saw: a change settles the
  // index first (see BeforeEntriesChange).
  const InitialStarts& initials = Entries.Lines()->Initials();
  indexPending_ = false;
  wordCount_ = initials.Count();
  letterStart_ = initials.LetterStarts();
  lookupIndex_.Reset(letterStart_);
}

std::pair<int32_t, int32_t> TDic::InitialRange(char letter) const {
  const auto slot = static_cast<size_t>(LetterSlot(letter));
  const int32_t count = Entries.Count();
  const int32_t begin = std::min(LetterStart()[slot], count);
  const int32_t end = std::min(letter == 'z' ? count : LetterStart()[slot + 1], count);
  return {begin, std::max(begin, end)};
}

const EntrySummary& TDic::Figures() const {
  if (!figures_) {
    figures_ = figureLines_ ? SummarizeLines(figureLines_->Bytes()) : EntrySummary();
    figureLines_.reset();
  }
  return *figures_;
}

bool TDic::WordsReach(size_t length) const {
  // Past this many first lines, the summary of them all tells.
  constexpr int32_t kFirstLines = 4096;
  if (!figureLines_ || linesSeen_ == kFirstLines) {
    return static_cast<size_t>(MaxWordLength()) >= length;
  }
  if (longestSeen_ >= length) return true;
  // The first lines from the bytes, which need no scan of the text: each
  // ends at a break or at the text's end, its first byte 0. A word's length
  // is its entry's bytes less the flag byte, plus the shared count, as the
  // summary takes it.
  const std::string_view bytes = figureLines_->Bytes();
  while (longestSeen_ < length && bytesSeen_ < bytes.size()) {
    if (++linesSeen_ == kFirstLines) return static_cast<size_t>(MaxWordLength()) >= length;
    const size_t start = bytesSeen_;
    size_t end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r' && bytes[end] != '\0') {
      ++end;
    }
    if (end > start) {
      longestSeen_ = std::max(longestSeen_,
                              end - start - 1 + (static_cast<uint8_t>(bytes[start]) & kPrefixMask));
    }
    bytesSeen_ = end == bytes.size() || bytes[end] == '\0'
                     ? bytes.size()
                     : StartAfterBreak(bytes.data(), bytes.size(), end);
  }
  return longestSeen_ >= length;
}

bool TDic::EntriesMatchFile() const {
  const LineText* lines = Entries.Lines();
  return lines == nullptr || lines->SourceUnchanged();
}

void TDic::SelectRange(char firstLetter, uint8_t minLength, char lastLetter, uint8_t maxLength) {
  if (!IsAsciiLetter(firstLetter) || !IsAsciiLetter(lastLetter)) {
    // The cursor goes past the entries; a lookup's pending cursor still
    // leaves its words. While the letter index waits, so does the count of
    // the entries, which its slot of '{' will hold.
    pendingPosition_.active = false;
    SettleCursor();
    if (indexPending_) {
      pendingPosition_ = {true, LetterSlot('{'), 0};
    } else {
      position_ = Entries.Count();
    }
    return;
  }
  FromLetter = AsciiLower(firstLetter);
  ToLetter = AsciiLower(lastLetter);
  MinLength = minLength;
  MaxLength = maxLength;
  if (IndexStale) RebuildLetterIndex();
  pending_.active = false;
  PlaceCursor(LetterSlot(FromLetter), -1);
  previousWord_.clear();
  currentWord_.clear();
}

bool TDic::NextInRange(std::string& word, bool& flag6, bool& flag5, bool& flag4) {
  return NextWithin(MinLength, MaxLength, word, flag6, flag5, flag4);
}

bool TDic::NextWithin(int32_t minLength, int32_t maxLength, std::string& word, bool& flag6,
                      bool& flag5, bool& flag4) {
  SettleCursor();
  for (;;) {
    previousWord_.swap(currentWord_);
    currentWord_.clear();
    ++position_;

    if (ToLetter < 'a' || ToLetter > 'z') return false;  // no range accepted yet
    const int32_t limit = ToLetter == 'z'
                              ? Entries.Count()
                              : LetterStart()[LetterSlot(static_cast<char>(ToLetter + 1))];
    if (position_ >= limit || position_ > Entries.Count() - 1) return false;

    const std::string_view entry = Entries[position_];
    UnpackEntryInto(previousWord_, entry, currentWord_);
    const uint8_t flag = FlagByte(entry);
    flag6 = (flag & kFlag6Bit) != 0;
    flag5 = (flag & kFlag5Bit) != 0;
    flag4 = (flag & kFlag4Bit) != 0;

    if (currentWord_.empty()) continue;
    if (static_cast<unsigned char>(currentWord_[0]) > static_cast<unsigned char>(ToLetter)) {
      return false;
    }
    const int32_t length = ClampedLength(currentWord_.size());
    if (length >= minLength && length <= maxLength) {
      word = currentWord_;
      return true;
    }
  }
}

bool TDic::HasWordForm(std::string_view word) const {
  if (word.empty() || !WordsReach(word.size())) return false;
  return std::all_of(word.begin(), word.end(), IsAsciiLetter);
}

bool TDic::LookupWord(std::string_view word, bool& flag6, bool& flag5, bool& flag4) {
  Flags flags{flag6, flag5, flag4};
  const bool found = Lookup(word, &flags);
  flag6 = flags.flag6;
  flag5 = flags.flag5;
  flag4 = flags.flag4;
  return found;
}

bool TDic::IsWord(std::string_view word) { return Lookup(word, nullptr); }

void TDic::PlaceCursorAsLookup(std::string_view word, int32_t pastInitial, std::string previous,
                               std::string current) {
  std::string w;
  if (!BeginLookup(word, w)) return;
  PlaceCursor(LetterSlot(FromLetter), pastInitial);
  previousWord_ = std::move(previous);
  currentWord_ = std::move(current);
  RestoreRange();
}

bool TDic::BeginLookup(std::string_view word, std::string& w) {
  // Lower-casing changes neither the form nor the initial's range.
  if (word.empty() || (!AllowAnyForm && !HasWordForm(word))) return false;
  SaveRange();
  // The range bytes hold the length's low byte, as any range does; the search
  // itself compares the full length, so that words of more than 255 letters
  // are found too.
  const auto lengthByte = static_cast<uint8_t>(word.size() & 0xFF);
  SelectRange(word[0], lengthByte, word[0], lengthByte);
  w.resize(word.size());
  std::transform(word.begin(), word.end(), w.begin(), AsciiLower);
  return true;
}

bool TDic::Lookup(std::string_view word, Flags* flags) {
  // A lookup reads the index, and a cursor placed from it.
  SettleIndex();
  // The word is lowered straight into the pending cursor's, which the range
  // just selected has dropped: most lookups leave their cursor pending.
  std::string& w = pending_.word;
  if (!BeginLookup(word, w)) return false;
  bool found;
  if (!IndexStale && lookupIndex_.BuildInitial(Entries, w[0])) {
    const LookupIndex::Place place = lookupIndex_.Locate(Entries, w);
    found = lookupIndex_.Holds(Entries, w, place);
    if (flags == nullptr) {
      pending_.active = true;
      pending_.place = place;
    } else {
      const LookupIndex::Stop stop =
          lookupIndex_.Finish(Entries, w, place, previousWord_, currentWord_);
      position_ = stop.position;
      if (stop.decodedAny) {
        flags->flag6 = (stop.flagByte & kFlag6Bit) != 0;
        flags->flag5 = (stop.flagByte & kFlag5Bit) != 0;
        flags->flag4 = (stop.flagByte & kFlag4Bit) != 0;
      }
    }
  } else {
    Flags scratch{};
    Flags& out = flags ? *flags : scratch;
    found = LookupByForwardDecode(w, out.flag6, out.flag5, out.flag4);
  }
  RestoreRange();
  return found;
}

bool TDic::LookupByForwardDecode(const std::string& word, bool& flag6, bool& flag5, bool& flag4) {
  const int32_t length = ClampedLength(word.size());
  std::string found;
  while (NextWithin(length, length, found, flag6, flag5, flag4) && found < word) {
  }
  return found == word;
}

void TDic::PlaceCursor(int slot, int32_t offset) {
  if (indexPending_) {
    pendingPosition_ = {true, slot, offset};
  } else {
    pendingPosition_.active = false;
    position_ = letterStart_[static_cast<size_t>(slot)] + offset;
  }
}

void TDic::SettleCursor() const {
  if (pendingPosition_.active) {
    pendingPosition_.active = false;
    position_ = LetterStart()[static_cast<size_t>(pendingPosition_.slot)] + pendingPosition_.offset;
  }
  if (!pending_.active) return;
  pending_.active = false;
  position_ =
      lookupIndex_.Finish(Entries, pending_.word, pending_.place, previousWord_, currentWord_)
          .position;
}

void TDic::BeforeEntriesChange() {
  // The index and the cursor are those of the entries before the change.
  SettleIndex();
  SettleCursor();
  lookupIndex_.Invalidate();
}

int32_t TDic::Position() const {
  SettleCursor();
  return position_;
}

const std::string& TDic::CurrentWord() const {
  SettleCursor();
  return currentWord_;
}

const std::string& TDic::PreviousWord() const {
  SettleCursor();
  return previousWord_;
}

void TDic::SaveRange() {
  SavedRange = {static_cast<uint8_t>(FromLetter), static_cast<uint8_t>(ToLetter), MinLength,
                MaxLength};
}

void TDic::RestoreRange() {
  FromLetter = static_cast<char>(SavedRange[0]);
  ToLetter = static_cast<char>(SavedRange[1]);
  MinLength = SavedRange[2];
  MaxLength = SavedRange[3];
}

}  // namespace vantrel
