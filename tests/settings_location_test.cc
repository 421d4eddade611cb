// Where the settings live: beside the program while its folder can be
// written, else in the user's configuration folder, with the file beside the
// program serving the keys the user's file lacks.

#include "settings_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dic.h"
#include "file_util.h"
#include "scoped_environment.h"
#include "scripted_prompts.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

// A program folder with the three default dictionaries and two others, and a
// configuration folder beside it, empty. While it lives, the program folder
// counts as writable or not as `writable` says.
class Install {
 public:
  explicit Install(bool writable)
      : previous_(SetProgramFolderWritable(writable)),
        config_("XDG_CONFIG_HOME", temp.Path("config")) {
    std::filesystem::create_directory(Program());
    for (const char* name : {"Small.Dic", "General.Dic", "Full.Dic", "mine.dic", "other.dic"}) {
      temp.Write(std::string("program/") + name, "");
    }
  }
  ~Install() { SetProgramFolderWritable(previous_); }

  std::string Program(const std::string& name = "") const { return temp.Path("program/" + name); }
  std::string UserFile() const { return temp.Path("config/vantrel/Dic.ini"); }

  TempDir temp;

 private:
  std::optional<bool> previous_;
  ScopedEnvironment config_;
};

TEST(SettingsLocationTest, TheProgramsFolderWhileWritableElseTheUsers) {
  {
    Install install(true);
    const SettingsLocation location = LocateSettings(install.Program());
    EXPECT_EQ(location.file, install.Program("Dic.ini"));
    EXPECT_EQ(location.besideProgram, "");
  }
  Install install(false);
  const SettingsLocation location = LocateSettings(install.Program());
  EXPECT_EQ(location.file, install.UserFile());
  EXPECT_EQ(location.besideProgram, install.Program("Dic.ini"));
}

// The home folder of the current user's line of /etc/passwd, or "".
std::string HomeInPasswdFile() {
  std::ifstream file("/etc/passwd");
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, ':');) fields.push_back(field);
    if (fields.size() >= 6 && fields[2] == std::to_string(::getuid())) return fields[5];
  }
  return "";
}

TEST(SettingsLocationTest, TheUsersFolderComesFromXdgConfigHomeElseHome) {
  const std::string passwdHome = HomeInPasswdFile();
  const std::string passwdConfig = passwdHome.empty() ? "" : passwdHome + "/.config";
  const struct {
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> home;
    std::string folder;
  } cases[] = {
      {"/xdg", "/home/u", "/xdg"},
      {"/xdg//", "/home/u", "/xdg"},
      {std::nullopt, "/home/u", "/home/u/.config"},
      {"", "/home/u/", "/home/u/.config"},
      // A relative value is not a place; it is ignored.
      {"relative", "/home/u", "/home/u/.config"},
      // Without HOME, the user's entry in /etc/passwd gives it.
      {std::nullopt, std::nullopt, passwdConfig},
      {"relative", "", passwdConfig},
  };
  for (const auto& c : cases) {
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
    const ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(UserConfigFolder(), c.folder) << c.xdgConfigHome.value_or("(unset)");
  }
}

TEST(SettingsLocationTest, AWriteGoesBesideTheProgramWhileItsFolderIsWritable) {
  Install install(true);
  TDic dic(false, install.Program());
  dic.StoreLargeDictionary(install.Program("mine.dic"));
  EXPECT_EQ(install.temp.Read("program/Dic.ini"),
            "[Files]\nLarge Dictionary=" + install.Program("mine.dic") + "\n");
  EXPECT_FALSE(std::filesystem::exists(install.temp.Path("config")));
}

TEST(SettingsLocationTest, TheFirstWriteMakesTheUsersFileAndItsFolders) {
  Install install(false);
  const std::string besideProgram =
      "[Files]\nSmall Dictionary=" + install.Program("other.dic") + "\n";
  install.temp.Write("program/Dic.ini", besideProgram);
  TDic dic(false, install.Program());
  dic.StoreLargeDictionary(install.Program("mine.dic"));

  EXPECT_EQ(install.temp.Read("config/vantrel/Dic.ini"),
            "[Files]\nLarge Dictionary=" + install.Program("mine.dic") + "\n");
  EXPECT_EQ(install.temp.Read("program/Dic.ini"), besideProgram);
  struct stat info;
  ASSERT_EQ(::stat(install.temp.Path("config/vantrel").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST(SettingsLocationTest, TheUsersKeysOverrideThoseBesideTheProgram) {
  Install install(false);
  install.temp.Write("program/Dic.ini",
                     "[Files]\nSmall Dictionary=" + install.Program("other.dic") +
                         "\nLarge Dictionary=" + install.Program("other.dic") + "\n");
  std::filesystem::create_directories(install.temp.Path("config/vantrel"));
  install.temp.Write("config/vantrel/Dic.ini",
                     "[Files]\nLarge Dictionary=" + install.Program("mine.dic") + "\n");

  TDic dic(false, install.Program());
  EXPECT_EQ(dic.SmallDicPath, install.Program("other.dic"));
  EXPECT_EQ(dic.MediumDicPath, install.Program("General.Dic"));
  EXPECT_EQ(dic.LargeDicPath, install.Program("mine.dic"));

  ScriptedPrompts prompts;
  dic.OpenLargeDictionary();
  EXPECT_EQ(dic.FileName, install.Program("mine.dic"));
  for (const std::string& call : prompts.calls)
    EXPECT_EQ(call.rfind("dialog", 0), std::string::npos);
}

// The real check, without the seam: a folder that only root may write is not
// the settings' place for anyone else.
TEST(SettingsLocationTest, AnOrdinaryUserOfAProgramInARootFolderGetsTheUsersFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to switch to another user";
  TempDir temp;
  const std::string program = temp.Path("program/");
  std::filesystem::create_directory(program);
  ::chmod(temp.Dir().c_str(), 0755);
  ::chmod(program.c_str(), 0755);
  const ScopedEnvironment config("XDG_CONFIG_HOME", "/nonexistent/config");

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const uid_t nobody = 65534;
    if (::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0) {
      ::_exit(2);
    }
    const SettingsLocation location = LocateSettings(program);
    const bool users = location.file == "/nonexistent/config/vantrel/Dic.ini" &&
                       location.besideProgram == program + "Dic.ini";
    ::_exit(users ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the program's folder was chosen; 2: no switch";
  EXPECT_EQ(LocateSettings(program).file, program + "Dic.ini") << "root may write it";
}

}  // namespace
}  // namespace vantrel
