#include "settings_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "file_util.h"

namespace vantrel {
namespace {

constexpr const char* kSettingsName = "Dic.ini";
constexpr const char* kOwnFolder = "vantrel";

std::optional<bool> programFolderWritable;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

// access() answers for the real user, who runs the program, and so also
// holds for a set-user-id binary.
bool ProgramFolderWritable(const std::string& programDir) {
  if (programFolderWritable) return *programFolderWritable;
  return ::access(programDir.c_str(), W_OK) == 0;
}

void MakeFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return;
  throw FileError("Cannot create folder " + folder + ": " + std::strerror(errno));
}

// Makes `folder` and each missing folder above it.
void MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    MakeFolder(folder.substr(0, slash));
  }
  MakeFolder(folder);
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string UserConfigFolder() {
  // Relative paths in the XDG variables are to be ignored.
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.starts_with('/')) return WithoutTrailingSlashes(config);
  std::string home = HomeFolder();
  return home.empty() ? "" : WithoutTrailingSlashes(home) + "/.config";
}

SettingsLocation LocateSettings(const std::string& programDir) {
  const std::string besideProgram = programDir + kSettingsName;
  if (ProgramFolderWritable(programDir)) return {besideProgram, ""};
  const std::string config = UserConfigFolder();
  // With no folder of the user's known, the file beside the program is all
  // there is; a write to it then fails and names it.
  if (config.empty()) return {besideProgram, ""};
  return {config + "/" + kOwnFolder + "/" + kSettingsName, besideProgram};
}

void CreateSettingsFolders(const SettingsLocation& location) {
  if (location.besideProgram.empty()) return;
  const std::string ownFolder = location.file.substr(0, location.file.rfind('/'));
  MakeFolders(ownFolder);
}

std::optional<bool> SetProgramFolderWritable(std::optional<bool> writable) {
  return std::exchange(programFolderWritable, writable);
}

}  // namespace vantrel
