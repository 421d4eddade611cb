#pragma once

#include <optional>
#include <string>

namespace vantrel {

// Where the settings file Dic.ini of a program lives. While the user can
// write to the program's folder (a build folder, an install into ~/.local),
// it is Dic.ini there. When not (an install into /usr), it is
// CONFIG/vantrel/Dic.ini, CONFIG being UserConfigFolder(), and the Dic.ini
// beside the program still serves the keys that the user's file lacks.
struct SettingsLocation {
  // The file that is read first and that a write changes.
  std::string file;
  // The Dic.ini beside the program when `file` is the user's, else "".
  std::string besideProgram;
};

// The location for the program in `programDir` (ending in '/'), as the
// current user and environment make it.
SettingsLocation LocateSettings(const std::string& programDir);

// $XDG_CONFIG_HOME when it is an absolute path, else HOME/.config, HOME from
// the environment or, when unset or empty, from the user's entry in
// /etc/passwd. "" when none of them gives a folder.
std::string UserConfigFolder();

// Creates the folders that hold the user's settings file `location.file`,
// each with mode 0700 (the settings are the user's own), when they are
// missing; does nothing for the file beside the program. Throws FileError
// naming the folder that cannot be made.
void CreateSettingsFolders(const SettingsLocation& location);

// Test seam: while set, the program's folder counts as writable (true) or not
// (false) whatever the system says. Returns the previous setting.
std::optional<bool> SetProgramFolderWritable(std::optional<bool> writable);

}  // namespace vantrel
