// The file side of TDic: its settings, loading, importing and saving.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ascii.h"
#include "dic.h"
#include "file_util.h"
#include "file_writer.h"
#include "ini_file.h"
#include "input_file.h"
#include "packed_entry.h"
#include "packed_lines.h"
#include "prompts.h"
#include "settings_location.h"
#include "text_file_reader.h"
#include "word_set.h"

namespace vantrel {
namespace {

constexpr const char* kFilesSection = "Files";
constexpr const char* kLargeDictionaryKey = "Large Dictionary";
constexpr const char* kLargeDictionaryDefault = "Full.Dic";
constexpr std::string_view kLineBreak = "\r\n";

// Lower-cases the letters A to Z of `line` in ASCII and calls each(begin,
// end) for every maximal run of the letters a to z in it. Text is read 16
// bytes at a time, so that the cost goes with the words, not the bytes.
template <typename Each>
void ForEachLetterRun(std::string& line, Each&& each) {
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
  for (; i + 16 <= line.size(); i += 16) {
    auto* block = reinterpret_cast<__m128i*>(line.data() + i);
    const __m128i bytes = _mm_loadu_si128(block);
    const __m128i isLetter = _mm_cmplt_epi8(_mm_add_epi8(_mm_or_si128(bytes, bit5), shift), limit);
    _mm_storeu_si128(block, _mm_or_si128(bytes, _mm_and_si128(isLetter, bit5)));
    takeBlock(i, static_cast<uint32_t>(_mm_movemask_epi8(isLetter)), 16);
  }
#endif
  for (; i < line.size(); i += 16) {
    const int width = static_cast<int>(std::min<size_t>(16, line.size() - i));
    uint32_t letters = 0;
    for (int k = 0; k < width; ++k) {
      char& c = line[i + static_cast<size_t>(k)];
      const char lower = static_cast<char>(c | 0x20);
      if (lower >= 'a' && lower <= 'z') {
        c = lower;
        letters |= 1u << k;
      }
    }
    takeBlock(i, letters, width);
  }
  if (inRun) each(start, line.size());
}

// The settings as LocateSettings places them: each key from the user's file,
// or, when that lacks it, from the file beside the program.
class Settings {
 public:
  explicit Settings(const SettingsLocation& location)
      : file_(location.file), besideProgram_(location.besideProgram) {}

  std::string Read(const char* key, const std::string& defaultValue) const {
    if (std::optional<std::string> value = file_.Read(kFilesSection, key)) return *value;
    if (besideProgram_.Path().empty()) return defaultValue;
    return besideProgram_.ReadString(kFilesSection, key, defaultValue);
  }

 private:
  IniFile file_;
  IniFile besideProgram_;
};

// Shows the hourglass while it lives and then puts back the cursor it found,
// also when an error ends the operation.
class HourGlass {
 public:
  explicit HourGlass(Prompts& prompts) : prompts_(prompts), noted_(prompts.Cursor()) {
    prompts_.SetCursor(crHourGlass);
  }
  ~HourGlass() { prompts_.SetCursor(noted_); }
  HourGlass(const HourGlass&) = delete;
  HourGlass& operator=(const HourGlass&) = delete;

 private:
  Prompts& prompts_;
  int noted_;
};

// A packed file's first line (read as plain text) starts with a flag byte,
// which always has bit 7 set. A UTF-8 byte-order mark has it set too, but no
// packed file can start with EF BB BF: EF would be the flag byte of a first
// word with a shared prefix of 15, and the first word shares nothing.
// Only the first three bytes of the first line are looked at, as the text
// reader would deliver them (a lone CR dropped, a line ending at LF or at
// Ctrl-Z), whatever the line's length; `file` still delivers every byte.
bool IsPackedFile(InputFile& file) {
  constexpr char kCtrlZ = 26;
  for (size_t window = 64;; window *= 2) {
    const std::string_view bytes = file.Peek(window);
    std::string start;
    bool lineEnded = false;
    for (size_t i = 0; i < bytes.size() && start.size() < 3 && !lineEnded; ++i) {
      const char c = bytes[i];
      lineEnded = c == '\n' || c == kCtrlZ;
      if (!lineEnded && c != '\r') start += c;
    }
    // Only lone CRs so far: the line's start lies further on.
    if (start.size() < 3 && !lineEnded && bytes.size() == window) continue;
    if (start == "\xEF\xBB\xBF") return false;
    return !start.empty() && static_cast<unsigned char>(start[0]) >= 128;
  }
}

}  // namespace

TDic::TDic(bool allowAnyForm) : TDic(allowAnyForm, ProgramDirectory()) {}

TDic::TDic(bool allowAnyForm, std::string programDir)
    : AllowAnyForm(allowAnyForm), ProgramDir(std::move(programDir)) {
  Entries.CallBeforeChange([this] { BeforeEntriesChange(); });
  ReadSettings();
}

void TDic::ReadSettings() {
  // MainDic and SecondDic run this before main, where an escaping error would
  // abort the program. It cannot happen here: a settings file is read only
  // when it is a regular file, and one that cannot be read, also for want of
  // memory, counts as missing, so that the defaults apply.
  const Settings settings(LocateSettings(ProgramDir));
  auto read = [&](const char* key, const char* defaultName) {
    std::string path = settings.Read(key, ProgramDir + defaultName);
    if (!FileExists(path)) path.clear();
    return path;
  };
  SmallDicPath = read("Small Dictionary", "Small.Dic");
  MediumDicPath = read("Medium Dictionary", "General.Dic");
  LargeDicPath = read(kLargeDictionaryKey, kLargeDictionaryDefault);
}

void TDic::OpenDictionary(const std::string& fileName) { OpenDictionaryFile(fileName, false); }

void TDic::OpenDictionaryFile(const std::string& fileName, bool fromSettings) {
  if (Loaded && Modified && AskToSave() == mrCancel) return;
  Entries.Clear();

  Prompts& prompts = CurrentPrompts();
  std::string name = fileName;
  if (name.empty()) {
    // The dialog's name counts whatever the answer: after a cancel it is the
    // last confirmed choice, or empty.
    TOpenDialog& dialog = prompts.OpenDialog1();
    prompts.ExecuteOpenDialog(dialog);
    name = dialog.FileName;
  }
  if (!FileExists(name)) {
    Loaded = false;
    prompts.ShowMessage("Dictionary file " + name + " not found");
    return;
  }

  try {
    // A name from a dialog (an empty `fileName`) or the settings must be a
    // regular file, so that a FIFO there cannot stop the program.
    InputFile file(name, fromSettings || fileName.empty() || !AcceptStreams);
    bool packed = IsPackedFile(file);
    HourGlass hourGlass(prompts);
    if (packed) {
      LoadPacked(file);
    } else {
      ImportPlainText(file);
    }
    RebuildLetterIndex();
  } catch (const std::bad_alloc&) {
    Entries.Clear();
    throw FileError("Cannot read file " + name + ": not enough memory");
  }
  Loaded = true;
  Modified = false;
  FileName = name;
}

void TDic::LoadPacked(InputFile& file) { Entries = SplitPackedLines(ReadToEnd(file)); }

void TDic::ImportPlainText(InputFile& file) {
  // Every maximal run of a to z of each line, lower-cased in ASCII, as
  // ScanWord delivers them; each distinct word is kept once as it is met.
  WordSet words;
  TextFileReader reader(file);
  std::string line;
  std::vector<std::string_view> lineWords;
  while (reader.ReadLine(line)) {
    lineWords.clear();
    ForEachLetterRun(line, [&](size_t begin, size_t end) {
      lineWords.push_back(std::string_view(line).substr(begin, end - begin));
    });
    words.InsertAll(lineWords);
  }
  std::vector<std::string_view> distinct = words.Views();
  Entries = PackWordList(distinct);
}

void TDic::OpenLargeDictionary() {
  LargeDicPath = Settings(LocateSettings(ProgramDir))
                     .Read(kLargeDictionaryKey, ProgramDir + kLargeDictionaryDefault);
  if (!FileExists(LargeDicPath)) {
    Prompts& prompts = CurrentPrompts();
    TOpenDialog& dialog = prompts.OpenDialog1();
    dialog.Title = "Select Large dictionary";
    dialog.InitialDir = ProgramDir;
    if (prompts.ExecuteOpenDialog(dialog)) {
      LargeDicPath = dialog.FileName;
      StoreLargeDictionary(LargeDicPath);
    }
  }
  OpenDictionaryFile(LargeDicPath, true);
}

void TDic::StoreLargeDictionary(const std::string& fileName) {
  if (fileName.find_first_of("\r\n") != std::string::npos) {
    throw FileError("File names with line breaks cannot be stored in Dic.ini");
  }
  const SettingsLocation location = LocateSettings(ProgramDir);
  CreateSettingsFolders(location);
  IniFile(location.file).WriteString(kFilesSection, kLargeDictionaryKey, fileName);
}

int TDic::AskToSave() {
  int answer = CurrentPrompts().ConfirmYesNoCancel("Save " + FileName + "?");
  if (answer == mrYes) WriteDictionary(FileName);
  return answer;
}

void TDic::WriteDictionary(const std::string& fileName) {
  if (FileExists(fileName) &&
      CurrentPrompts().ConfirmYesNo("Overwrite " + fileName + "?") != mrYes) {
    return;
  }
  std::string extension = ExtractFileExt(fileName);
  std::transform(extension.begin(), extension.end(), extension.begin(), AsciiLower);
  if (extension == ".txt") {
    ExportWordList(fileName);
  } else {
    std::string content;
    content.reserve(Entries.Bytes().size() + kLineBreak.size() * Entries.Count());
    for (int32_t i = 0; i < Entries.Count(); ++i) {
      content += Entries[i];
      content += kLineBreak;
    }
    ReplaceFile(fileName, content);
  }
  Modified = false;
}

void TDic::ExportWordList(const std::string& fileName) {
  // The range bytes hold at most 255; the iteration itself runs to the true
  // longest length, so that longer words are exported too.
  const int32_t longest = MaxWordLength;
  SelectRange('a', 1, 'z', static_cast<uint8_t>(std::min<int32_t>(longest, 255)));
  std::string content;
  std::string word;
  bool flag6, flag5, flag4;
  while (NextWithin(1, longest, word, flag6, flag5, flag4)) {
    content += word;
    content += kLineBreak;
  }
  ReplaceFile(fileName, content);
}

std::string ScanWord(const std::string& line, int32_t& position) {
  if (line.empty() || position <= 0) return "";
  // The run may end at the end of the line, as if a separator followed it.
  size_t start = static_cast<size_t>(position) - 1;
  while (start < line.size() && !IsLowerLetter(line[start])) ++start;
  if (start >= line.size()) {
    position = 0;
    return "";
  }
  size_t stop = start;
  while (stop < line.size() && IsLowerLetter(line[stop])) ++stop;
  // Just past the character that ends the run, in 1-based terms.
  position = static_cast<int32_t>(stop + 2);
  return line.substr(start, stop - start);
}

}  // namespace vantrel
