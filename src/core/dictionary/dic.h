#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "entry_list.h"
#include "entry_summary.h"
#include "line_text.h"
#include "lookup_index.h"

namespace vantrel {

class InputFile;

// A word list held in memory as packed entries, indexed by initial letter.
//
// The entries keep these invariants when they come from this program: each is
// packed against the word before it, the first against the empty word; the
// words ascend in byte order and are held once; so the first word of each
// initial has a shared-prefix count of 0. Packed files made elsewhere may break
// them; every operation stays inside the entries and LetterStart all the same
// (see RebuildLetterIndex for what such entries count as).
//
// One cursor (the four range bytes, Position, CurrentWord, PreviousWord) is
// shared by range iteration and lookup: a lookup restores the range bytes but
// leaves the iteration where its own search stopped. One caller at a time.
//
// Entries is the dictionary's own list: changing it, also through a reference
// kept from earlier, tells the dictionary first (see EntryList::CallBeforeChange),
// which settles the cursor and stops using its lookup index until the next
// RebuildLetterIndex.
class TDic {
 public:
  // Sets ProgramDir to the folder of the running executable and reads the
  // dictionary file names from its settings file.
  explicit TDic(bool allowAnyForm);
  // The same with a given program folder, which must end in '/'.
  TDic(bool allowAnyForm, std::string programDir);

  TDic(const TDic&) = delete;
  TDic& operator=(const TDic&) = delete;

  // Slot of LetterStart for the bytes 'a' to '{'.
  static constexpr int LetterSlot(char letter) { return static_cast<unsigned char>(letter) - 'a'; }

  // Recomputes LetterStart, MaxWordLength, the flag counts and WordCount from
  // Entries, and clears IndexStale. For entries kept in the lines of a file
  // it takes what their load gathered, and the longest length and the flag
  // counts, which need a pass over every line, wait until they are read; so
  // do LetterStart and WordCount for lines not scanned yet, which a solve
  // never needs.
  void RebuildLetterIndex();

  // For the slots of 'a' to 'z': the first entry of that initial, or of the
  // next initial present, or the count of entries; the slot of '{' holds
  // the count. As they were at the last RebuildLetterIndex; 0 before it.
  const std::array<int32_t, 27>& LetterStart() const {
    SettleIndex();
    return letterStart_;
  }
  // The count of Entries at the last RebuildLetterIndex; 0 before it.
  int32_t WordCount() const {
    SettleIndex();
    return wordCount_;
  }
  // The entries [first, second) of initial `letter` ('a' to 'z') as the
  // lookups bound them: from its LetterStart to the next slot's, within
  // Entries also when they have changed since the last rebuild.
  std::pair<int32_t, int32_t> InitialRange(char letter) const;
  // Whether LetterStart waits for the lines of Entries to be scanned: they
  // are then the lines the last rebuild saw, and the places of their
  // initials can be found by bytes instead (see LineText::PlaceOfInitial).
  bool LetterStartWaits() const { return indexPending_; }

  // The longest word's length and the flag counts of Entries as they were
  // at the last RebuildLetterIndex; 0 before it.
  int32_t MaxWordLength() const { return Figures().MaxWordLength(); }
  int32_t Flag6Count() const { return Figures().Flag6Count(); }
  int32_t Flag5Count() const { return Figures().Flag5Count(); }
  int32_t Flag4Count() const { return Figures().Flag4Count(); }

  // Whether MaxWordLength() is at least `length`, which most lists tell from
  // their first few entries, without the pass over all of them.
  bool WordsReach(size_t length) const;

  // Selects the words whose initial lies from `firstLetter` to `lastLetter`
  // (either case) and whose length lies from `minLength` to `maxLength`, and
  // places the cursor before the first entry of the first letter. A first or
  // last byte that is not a letter leaves an exhausted range and keeps the
  // range bytes.
  void SelectRange(char firstLetter, uint8_t minLength, char lastLetter, uint8_t maxLength);

  // Advances to the next word of the range. True: `word` and the flags are
  // that word's. False: the range is exhausted, `word` is untouched and the
  // flags are those of the last entry decoded by this call, if any.
  bool NextInRange(std::string& word, bool& flag6, bool& flag5, bool& flag4);

  // True when `word` is not empty, not longer than MaxWordLength and made of
  // the letters a to z and A to Z only.
  bool HasWordForm(std::string_view word) const;

  // True when `word`, lower-cased in ASCII, is in Entries; the flags are then
  // its flags. Unless AllowAnyForm, a word that fails HasWordForm is false
  // without touching the cursor.
  bool LookupWord(std::string_view word, bool& flag6, bool& flag5, bool& flag4);
  // The same without the flags.
  bool IsWord(std::string_view word);

  // The cursor: the index of the entry read last (right after SelectRange,
  // the one before the range's first entry), its word, and the word it was
  // decoded against.
  int32_t Position() const;
  const std::string& CurrentWord() const;
  const std::string& PreviousWord() const;

  void SaveRange();
  void RestoreRange();

  // Whether the entries are still those of the file they were loaded from:
  // false only for a mapped file that changed or lost pages since.
  bool EntriesMatchFile() const;

  // Leaves the cursor and the range bytes as IsWord(word) leaves them when
  // its iteration stops at the entry `pastInitial` entries after the first
  // of the word's initial (LetterStart of its slot), or at the range's end,
  // holding `current` there and `previous` before it: for a caller that has
  // decoded the entries itself and found where that is, without indexing or
  // counting them.
  void PlaceCursorAsLookup(std::string_view word, int32_t pastInitial, std::string previous,
                           std::string current);

  // Loads `fileName` (the file dialog's choice when empty), after asking to
  // save unsaved changes. Packed files are recognised by content; any other
  // file is imported as plain text. The file must be a regular file unless
  // AcceptStreams is set and `fileName` is not empty. Throws FileError when
  // the file cannot be read, also for want of memory ("Cannot read file
  // NAME: not enough memory") and for more than the entries can hold
  // ("Cannot read file NAME: more than 2147483647 entries"); Entries is then
  // empty.
  void OpenDictionary(const std::string& fileName);
  // Opens the file that the setting "Large Dictionary" names, asking for one
  // and storing the choice when that file does not exist.
  void OpenLargeDictionary();
  // Stores `fileName` as the setting "Large Dictionary" in the settings file
  // that LocateSettings names, creating its folders when they are the user's.
  // Throws FileError naming the settings file when it cannot be written, and
  // FileError "File names with line breaks cannot be stored in Dic.ini" for a
  // name with CR or LF, before anything is written.
  void StoreLargeDictionary(const std::string& fileName);
  // Asks "Save FileName?"; saves on Yes. Returns mrYes, mrNo or mrCancel.
  int AskToSave();
  // Writes a word list when the extension is ".txt" (any case), else a packed
  // file, asking before it replaces an existing file. The target is replaced
  // only by a complete write: a failed save leaves it and Modified as they were.
  void WriteDictionary(const std::string& fileName);

  EntryList Entries;
  char FromLetter = 0;
  char ToLetter = 0;
  uint8_t MinLength = 0;
  uint8_t MaxLength = 0;
  std::array<uint8_t, 4> SavedRange{};
  bool Modified = false;
  bool AllowAnyForm;
  bool IndexStale = true;
  std::string ProgramDir;
  bool Loaded = false;
  // OpenDictionary also reads FIFOs, devices and other streams to their end;
  // for names given on a command line. Names from the settings and the
  // dialogs must be regular files all the same.
  bool AcceptStreams = false;
  // OpenDictionary maps a packed file where it can (see MappedFile) instead
  // of reading it, for a caller that reads the entries for a short while
  // and then checks EntriesMatchFile(), as a solve on the command line
  // does. A window that keeps its dictionary for hours reads it, so that
  // another program may rewrite the file meanwhile.
  bool MapFiles = false;
  std::string FileName;
  std::string SmallDicPath;
  std::string MediumDicPath;
  std::string LargeDicPath;

 private:
  // NextInRange with lengths of full width, so that lookups and the export
  // also reach words of more than 255 letters.
  bool NextWithin(int32_t minLength, int32_t maxLength, std::string& word, bool& flag6, bool& flag5,
                  bool& flag4);
  void ReadSettings();
  // Fill Entries from `file`, whose kind OpenDictionary has told.
  // OpenDictionary, with `fileName` a name from the settings or a dialog
  // when `fromSettings`.
  void OpenDictionaryFile(const std::string& fileName, bool fromSettings);
  void LoadPacked(InputFile& file);
  void ImportPlainText(InputFile& file);
  void ExportWordList(const std::string& fileName);

  struct Flags {
    bool flag6, flag5, flag4;
  };
  // LookupWord, and IsWord when `flags` is null.
  bool Lookup(std::string_view word, Flags* flags);
  // What every lookup does first: false when the lookup finds nothing and
  // touches nothing, `w` included; else the range is saved and then set to
  // `word`'s initial and length, for RestoreRange at the end, and `w`
  // becomes `word` lower-cased.
  bool BeginLookup(std::string_view word, std::string& w);
  // The straightforward lookup: decodes forward from the initial's first entry.
  bool LookupByForwardDecode(const std::string& word, bool& flag6, bool& flag5, bool& flag4);
  // Places the cursor at the entry `offset` after LetterStart()[slot], or
  // leaves it pending while the letter index waits.
  void PlaceCursor(int slot, int32_t offset);
  // Works out the cursor that a lookup by IsWord, or a placing while the
  // letter index waited, left pending.
  void SettleCursor() const;
  // Works out the letter index that the last rebuild left pending.
  void SettleIndex() const {
    if (indexPending_) [[unlikely]]
      TakeLinesIndex();
  }
  void TakeLinesIndex() const;
  void BeforeEntriesChange();

  // The letter index, which waits, for lines not scanned yet, until it is
  // read (indexPending_).
  mutable std::array<int32_t, 27> letterStart_{};
  mutable int32_t wordCount_ = 0;
  mutable bool indexPending_ = false;

  // The summary of Entries at the last rebuild: worked out then for entries
  // of their own; for lines of a file on first read, which figureLines_
  // keeps until then (a copy that shares their bytes).
  const EntrySummary& Figures() const;
  mutable std::optional<EntrySummary> figures_;
  mutable std::optional<LineText> figureLines_;
  // For WordsReach: the longest word of figureLines_'s first lines so far,
  // and where the next of them starts.
  mutable size_t longestSeen_ = 0;
  mutable size_t bytesSeen_ = 0;
  mutable int32_t linesSeen_ = 0;

  // Rebuilt with the letter index; lets lookups skip most of an initial.
  mutable LookupIndex lookupIndex_;

  // The cursor. After a lookup through the index that wants no flags, it is
  // worked out only when it is next read: in the candidate generation every
  // lookup is followed by another, which replaces it.
  struct PendingCursor {
    bool active = false;
    LookupIndex::Place place;
    std::string word;
  };
  mutable PendingCursor pending_;
  // A cursor placed while the letter index waits: the entry `offset` after
  // LetterStart()[slot], worked out when next read. A lookup's pending
  // cursor, set after it, replaces it.
  struct PendingPosition {
    bool active = false;
    int slot = 0;
    int32_t offset = 0;
  };
  mutable PendingPosition pendingPosition_;
  mutable int32_t position_ = -1;
  mutable std::string currentWord_;
  mutable std::string previousWord_;
};

}  // namespace vantrel
