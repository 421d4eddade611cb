#include "settings_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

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

// The home folder of the real user's entry in /etc/passwd, read from the file
// itself: the C library's lookup also asks the other sources that
// nsswitch.conf names (systemd, LDAP) through shared modules, which a
// statically linked program such as vantrel-cli cannot load safely (a user
// missing from the file crashed it). "" for a user missing from the file.
std::string HomeOfPasswdEntry() {
  FILE* file = std::fopen("/etc/passwd", "re");
  if (file == nullptr) return "";
  const uid_t uid = ::getuid();
  std::string home;
  std::vector<char> buffer(1024);
  passwd entry;
  passwd* read = nullptr;
  for (;;) {
    const int error = ::fgetpwent_r(file, &entry, buffer.data(), buffer.size(), &read);
    if (error == ERANGE) {
      buffer.resize(buffer.size() * 2);  // the same entry is read again
      continue;
    }
    if (error != 0 || read == nullptr) break;
    if (entry.pw_uid == uid) {
      home = entry.pw_dir ? entry.pw_dir : "";
      break;
    }
  }
  std::fclose(file);
  return home;
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  return HomeOfPasswdEntry();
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
