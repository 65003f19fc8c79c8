#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Files/FileSystem.h"

// The app as its own login item: an XDG autostart entry that runs the program. Its state lives
// in that file alone.
class LoginItem {
 public:
  LoginItem(FileSystem& files, std::string entryPath, std::string program);

  // "<config folder>/autostart/tovabrook.desktop", for the running executable.
  static LoginItem live(std::string_view configFolder);
  static std::string entryPathIn(std::string_view configFolder);

  // Writes (on) or removes (off) the entry; none on success, else the user's failure text with
  // the system's description. An entry already gone counts as removed.
  std::optional<std::string> set(bool on);

  // The entry exists and does not switch itself off.
  bool enabled() const;

  const std::string& entryPath() const { return entryPath_; }
  const std::string& program() const { return program_; }

 private:
  FileSystem* files_;
  std::string entryPath_;
  std::string program_;
};
