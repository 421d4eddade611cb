// The file side of TDic: its settings, loading, importing and saving.

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "ascii.h"
#include "choose_dictionary.h"
#include "dic.h"
#include "file_util.h"
#include "file_writer.h"
#include "ini_file.h"
#include "input_file.h"
#include "packed_entry.h"
#include "packed_lines.h"
#include "plain_text_import.h"
#include "prompts.h"
#include "settings_location.h"

namespace vantrel {
namespace {

constexpr const char* kFilesSection = "Files";
constexpr const char* kLargeDictionaryKey = "Large Dictionary";
constexpr const char* kLargeDictionaryDefault = "Full.Dic";
constexpr std::string_view kLineBreak = "\r\n";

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
    prompts.ShowDictionaryMissing(name);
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
  } catch (const std::length_error& error) {
    // More entries or bytes than the list can count.
    Entries.Clear();
    throw FileError("Cannot read file " + name + ": " + error.what());
  } catch (const std::system_error& error) {
    // The import's threads need memory for their stacks; the system refuses
    // a thread with EAGAIN when it has none to give.
    Entries.Clear();
    const std::error_code code = error.code();
    const bool noMemory =
        code == std::errc::not_enough_memory || code == std::errc::resource_unavailable_try_again;
    throw FileError("Cannot read file " + name + ": " +
                    (noMemory ? std::string("not enough memory") : code.message()));
  }
  Loaded = true;
  Modified = false;
  FileName = name;
}

void TDic::LoadPacked(InputFile& file) {
  if (MapFiles) {
    if (std::optional<EntryList> mapped = MapPackedLines(file)) {
      Entries = std::move(*mapped);
      return;
    }
  }
  Entries = ReadPackedLines(file);
}

void TDic::ImportPlainText(InputFile& file) {
  PlainTextImportOptions options;
  options.progressInterval = std::chrono::milliseconds(CurrentPrompts().ProgressMilliseconds());
  options.onProgress = [&file](uint64_t bytesRead) {
    CurrentPrompts().ShowProgress(file.Name(), bytesRead, file.SizeHint());
  };
  Entries = ImportPlainTextEntries(file, options);
}

void TDic::OpenLargeDictionary() {
  LargeDicPath = Settings(LocateSettings(ProgramDir))
                     .Read(kLargeDictionaryKey, ProgramDir + kLargeDictionaryDefault);
  if (!FileExists(LargeDicPath)) AskForLargeDictionary(*this);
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
  try {
    if (extension == ".txt") {
      ExportWordList(fileName);
    } else {
      std::string content;
      content.reserve(Entries.BytesHeld() + kLineBreak.size() * Entries.Count());
      for (int32_t i = 0; i < Entries.Count(); ++i) {
        content += Entries[i];
        content += kLineBreak;
      }
      ReplaceFile(fileName, content);
    }
  } catch (const std::bad_alloc&) {
    // The whole file is built in memory before it is written.
    throw FileError("Cannot write file " + fileName + ": not enough memory");
  }
  Modified = false;
}

void TDic::ExportWordList(const std::string& fileName) {
  // The range bytes hold at most 255; the iteration itself runs to the true
  // longest length, so that longer words are exported too.
  const int32_t longest = MaxWordLength();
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

}  // namespace vantrel
