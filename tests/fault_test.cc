// Saves and loads that fail: a full disk, a write that breaks off half-way, a
// file-size limit, files that exist but cannot be read, and settings that
// cannot be written. Each runs in a folder of real files as a user has it, and
// must leave every file there as it was, report the error whose message the
// window's error box shows, and keep the words in memory for a later try.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "choose_dictionary.h"
#include "dic.h"
#include "file_util.h"
#include "file_writer.h"
#include "pack_word_list.h"
#include "packed_entry.h"
#include "scoped_environment.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

using Strings = std::vector<std::string>;

// Enough words that every save writes a few kilobytes.
Strings ManyWords() {
  Strings words;
  for (char a = 'a'; a <= 'z'; ++a) {
    for (char b = 'a'; b <= 'z'; b += 5) words.push_back(std::string{a, b} + "ble");
  }
  return words;
}

std::string PackedFileOf(Strings words) {
  const EntryList entries = PackWordList(words);
  std::string file;
  for (int32_t i = 0; i < entries.Count(); ++i) file += std::string(entries[i]) + "\r\n";
  return file;
}

// The user's folder: the program's settings with lines of their own, the
// bundled dictionary, another dictionary and a word list.
struct UserFolder {
  TempDir temp;
  UserFolder() {
    temp.Write("Dic.ini", "; my settings\r\n[Files]\r\nSmall Dictionary=" + temp.Path("Small.Dic") +
                              "\r\nLarge Dictionary=" + temp.Path("Full.Dic") +
                              "\r\n[Window]\r\nLeft=10\r\n");
    temp.Write("Full.Dic", PackedFileOf(ManyWords()));
    temp.Write("other.dic", PackedFileOf({"cat", "catalog", "dog"}));
    temp.Write("words.txt", "an older word list\r\n");
  }
  std::string Path(const std::string& name) const { return temp.Path(name); }

  // Every entry of the folder with its bytes; "(folder)" for a folder, and
  // "-> TARGET" for a symbolic link.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const std::string& name : temp.Names()) {
      const std::string path = temp.Path(name);
      files[name] = std::filesystem::is_symlink(path)
                        ? "-> " + std::filesystem::read_symlink(path).string()
                    : std::filesystem::is_directory(path) ? "(folder)"
                                                          : temp.Read(name);
    }
    return files;
  }
};

// The message that the window's error box shows for what `action` throws,
// or "" when it throws nothing.
std::string ErrorShownBy(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

// The ways a write can fail. The test seam stands in for a full disk and a
// device error; the file-size limit makes the kernel itself cut a write short.
enum class Fault { kDiskFull, kDeviceErrorHalfWay, kFileSizeLimit };

constexpr size_t kBytesBeforeFault = 16;

const char* ReasonOf(Fault fault) {
  switch (fault) {
    case Fault::kDiskFull:
      return "No space left on device";
    case Fault::kDeviceErrorHalfWay:
      return "Input/output error";
    case Fault::kFileSizeLimit:
      return "File too large";
  }
  return "";
}

// Makes every file write fail as `fault` says while it lives.
class ScopedFault {
 public:
  explicit ScopedFault(Fault fault) : fault_(fault) {
    switch (fault) {
      case Fault::kDiskFull:
        SetWriteFault(WriteFault{0, ENOSPC});
        break;
      case Fault::kDeviceErrorHalfWay:
        SetWriteFault(WriteFault{kBytesBeforeFault, EIO});
        break;
      case Fault::kFileSizeLimit:
        // Past the limit write() fails with EFBIG once SIGXFSZ is ignored.
        signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = kBytesBeforeFault;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        break;
    }
  }
  ~ScopedFault() {
    if (fault_ == Fault::kFileSizeLimit) {
      setrlimit(RLIMIT_FSIZE, &saved_);
    } else {
      SetWriteFault(std::nullopt);
    }
  }
  ScopedFault(const ScopedFault&) = delete;
  ScopedFault& operator=(const ScopedFault&) = delete;

 private:
  Fault fault_;
  rlimit saved_{};
};

// A Unix socket bound at `path`: it exists as a file name, but opening it for
// reading fails (ENXIO), whoever the user is.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    EXPECT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
  }
  ~BoundSocket() { close(fd_); }
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;

 private:
  int fd_;
};

TEST(FaultTest, AFailedSaveLeavesEveryFileWholeAndTheWordsInMemory) {
  // Each save runs with the prompts answered as the user would: Yes to every
  // save and overwrite question, and other.dic in the file dialog.
  const struct {
    const char* what;
    const char* failingFile;  // the file named in the error
    std::deque<int> answers;
    std::function<void(TDic&, const UserFolder&)> save;
  } saves[] = {
      {"save over the loaded dictionary",
       "Full.Dic",
       {mrYes},
       [](TDic& dic, const UserFolder& folder) { dic.WriteDictionary(folder.Path("Full.Dic")); }},
      {"save to a new file",
       "new.dic",
       {},
       [](TDic& dic, const UserFolder& folder) { dic.WriteDictionary(folder.Path("new.dic")); }},
      {"export over a word list",
       "words.txt",
       {mrYes},
       [](TDic& dic, const UserFolder& folder) { dic.WriteDictionary(folder.Path("words.txt")); }},
      {"save the changes before opening another dictionary",
       "Full.Dic",
       {mrYes, mrYes},
       [](TDic& dic, const UserFolder& folder) { dic.OpenDictionary(folder.Path("other.dic")); }},
  };
  for (Fault fault : {Fault::kDiskFull, Fault::kDeviceErrorHalfWay, Fault::kFileSizeLimit}) {
    for (const auto& save : saves) {
      SCOPED_TRACE(std::string(save.what) + ", " + ReasonOf(fault));
      UserFolder folder;
      ScriptedPrompts prompts;
      TDic dic(false, folder.temp.Dir());
      dic.OpenLargeDictionary();
      dic.Modified = true;
      const auto before = folder.Snapshot();

      prompts.answers = save.answers;
      std::string error;
      {
        ScopedFault failing(fault);
        error = ErrorShownBy([&] { save.save(dic, folder); });
      }
      EXPECT_EQ(error,
                "Cannot write file " + folder.Path(save.failingFile) + ": " + ReasonOf(fault));
      EXPECT_EQ(folder.Snapshot(), before);
      EXPECT_TRUE(dic.Loaded);
      EXPECT_TRUE(dic.Modified);
      EXPECT_EQ(dic.FileName, folder.Path("Full.Dic"));
      EXPECT_EQ(dic.WordCount(), static_cast<int32_t>(ManyWords().size()));
      EXPECT_TRUE(dic.IsWord("zable"));

      // Once the fault is gone the same save goes through.
      prompts.answers = save.answers;
      EXPECT_EQ(ErrorShownBy([&] { save.save(dic, folder); }), "");
      TDic saved(false, folder.temp.Dir());
      saved.OpenDictionary(folder.Path(save.failingFile));
      EXPECT_EQ(saved.WordCount(), static_cast<int32_t>(ManyWords().size()));
    }
  }
}

// A hard-linked dictionary is written in place, so that both names keep
// seeing one file; a failed write puts the old bytes back under both.
TEST(FaultTest, AFailedInPlaceSavePutsTheOldContentBack) {
  for (Fault fault : {Fault::kDiskFull, Fault::kDeviceErrorHalfWay, Fault::kFileSizeLimit}) {
    SCOPED_TRACE(ReasonOf(fault));
    UserFolder folder;
    std::filesystem::create_hard_link(folder.Path("Full.Dic"), folder.Path("Backup.Dic"));
    ScriptedPrompts prompts;
    TDic dic(false, folder.temp.Dir());
    dic.OpenLargeDictionary();
    dic.Modified = true;
    const auto before = folder.Snapshot();

    prompts.answers = {mrYes};
    std::string error;
    {
      ScopedFault failing(fault);
      error = ErrorShownBy([&] { dic.WriteDictionary(folder.Path("Full.Dic")); });
    }
    EXPECT_EQ(error, "Cannot write file " + folder.Path("Full.Dic") + ": " + ReasonOf(fault) +
                         " (the old content was restored)");
    EXPECT_EQ(folder.Snapshot(), before);
    EXPECT_TRUE(dic.Modified);
    EXPECT_TRUE(dic.IsWord("zable"));
  }
}

// A chosen dictionary is stored in the settings, into the user's settings
// file or into a new one: by the start-up's dialog before it is opened, by a
// later choice once it has loaded. A failed write opens nothing either way.
TEST(FaultTest, AFailedSettingsWriteLeavesEveryFileWholeAndOpensNothing) {
  const struct {
    const char* what;
    bool settingsFile;  // a Dic.ini with lines of its own is there
    void (*choose)(TDic&);
  } cases[] = {
      {"the start-up's dialog", true, [](TDic& dic) { dic.OpenLargeDictionary(); }},
      {"the start-up's dialog, no settings yet", false,
       [](TDic& dic) { dic.OpenLargeDictionary(); }},
      {"a dictionary chosen", true, [](TDic& dic) { ChooseDictionary(dic); }},
      {"a dictionary chosen, no settings yet", false, [](TDic& dic) { ChooseDictionary(dic); }},
  };
  for (Fault fault : {Fault::kDiskFull, Fault::kDeviceErrorHalfWay, Fault::kFileSizeLimit}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", " + ReasonOf(fault));
      UserFolder folder;
      std::filesystem::remove(folder.Path("Full.Dic"));  // so the start-up asks for one
      if (!c.settingsFile) std::filesystem::remove(folder.Path("Dic.ini"));
      ScriptedPrompts prompts;
      TDic dic(false, folder.temp.Dir());
      const auto before = folder.Snapshot();

      prompts.choices = {folder.Path("other.dic")};
      std::string error;
      {
        ScopedFault failing(fault);
        error = ErrorShownBy([&] { c.choose(dic); });
      }
      EXPECT_EQ(error, "Cannot write file " + folder.Path("Dic.ini") + ": " + ReasonOf(fault));
      EXPECT_EQ(folder.Snapshot(), before);
      EXPECT_FALSE(dic.Loaded);

      // Once the fault is gone the choice is stored, and only its line changes;
      // a new file has LF line ends.
      prompts.choices = {folder.Path("other.dic")};
      EXPECT_EQ(ErrorShownBy([&] { c.choose(dic); }), "");
      EXPECT_TRUE(dic.Loaded);
      EXPECT_EQ(folder.temp.Read("Dic.ini"),
                c.settingsFile
                    ? "; my settings\r\n[Files]\r\nSmall Dictionary=" + folder.Path("Small.Dic") +
                          "\r\nLarge Dictionary=" + folder.Path("other.dic") +
                          "\r\n[Window]\r\nLeft=10\r\n"
                    : "[Files]\nLarge Dictionary=" + folder.Path("other.dic") + "\n");
    }
  }
}

TEST(FaultTest, ADictionaryThatCannotBeReadIsReportedAndChangesNoFile) {
  const struct {
    const char* what;
    std::string (*name)(const UserFolder&);
    std::string (*error)(const UserFolder&);
  } cases[] = {
      {"a socket where the dictionary was",
       [](const UserFolder& f) { return f.Path("socket.dic"); },
       [](const UserFolder& f) {
         return "Cannot open file " + f.Path("socket.dic") + ": No such device or address";
       }},
      // It opens, and its first page is not mapped, so reading fails at once.
      {"a file that opens but fails to read",
       [](const UserFolder&) -> std::string { return "/proc/self/mem"; },
       [](const UserFolder&) -> std::string {
         return "Cannot read file /proc/self/mem: Input/output error";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UserFolder folder;
    BoundSocket socket(folder.Path("socket.dic"));
    ScriptedPrompts prompts;
    TDic dic(false, folder.temp.Dir());
    dic.OpenLargeDictionary();
    const auto before = folder.Snapshot();

    EXPECT_EQ(ErrorShownBy([&] { dic.OpenDictionary(c.name(folder)); }), c.error(folder));
    EXPECT_EQ(folder.Snapshot(), before);
    EXPECT_FALSE(dic.IsWord("zable"));
    EXPECT_EQ(dic.FileName, folder.Path("Full.Dic"));
    EXPECT_EQ(prompts.cursor, crDefault);
  }
}

TEST(FaultTest, SettingsThatCannotBeWrittenAreReportedAndChangeNoFile) {
  const struct {
    const char* what;
    const char* programFolder;  // within the user's folder
    // Puts the obstacle in place; a socket lives as long as the returned object.
    std::function<std::unique_ptr<BoundSocket>(UserFolder&)> prepare;
    const char* error;  // "@" stands for the user's folder
  } cases[] = {
      // The program's folder cannot be written, so the settings go to the
      // user's configuration folder, which cannot be made either.
      {"the user's settings folder cannot be made", "a-file/",
       [](UserFolder& f) {
         f.temp.Write("a-file", "not a folder");
         return nullptr;
       },
       "Cannot create folder @a-file/vantrel: Not a directory"},
      {"the settings file is a folder", "",
       [](UserFolder& f) {
         std::filesystem::remove(f.Path("Dic.ini"));
         std::filesystem::create_directory(f.Path("Dic.ini"));
         return nullptr;
       },
       "Cannot write file @Dic.ini: Is a directory"},
      // Settings are a regular file; anything else is neither read nor written.
      {"the settings file is a socket", "",
       [](UserFolder& f) {
         std::filesystem::remove(f.Path("Dic.ini"));
         return std::make_unique<BoundSocket>(f.Path("Dic.ini"));
       },
       "Cannot write file @Dic.ini: not a regular file"},
      // Writing on would lose the lines that could not be read.
      {"the settings file cannot be read", "",
       [](UserFolder& f) {
         std::filesystem::remove(f.Path("Dic.ini"));
         std::filesystem::create_symlink("/proc/self/mem", f.Path("Dic.ini"));
         return nullptr;
       },
       "Cannot read file @Dic.ini: Input/output error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UserFolder folder;
    std::filesystem::remove(folder.Path("Full.Dic"));  // so the dialog asks for one
    const auto obstacle = c.prepare(folder);
    const ScopedEnvironment config("XDG_CONFIG_HOME", folder.Path("a-file"));
    ScriptedPrompts prompts;
    prompts.choices = {folder.Path("other.dic")};
    TDic dic(false, folder.Path(c.programFolder));
    const auto before = folder.Snapshot();

    std::string error = c.error;
    error.replace(error.find('@'), 1, folder.temp.Dir());
    EXPECT_EQ(ErrorShownBy([&] { dic.OpenLargeDictionary(); }), error);
    EXPECT_EQ(folder.Snapshot(), before);
    EXPECT_FALSE(dic.Loaded);
  }
}

}  // namespace
}  // namespace vantrel
