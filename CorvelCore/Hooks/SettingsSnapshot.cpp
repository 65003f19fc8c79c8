#include "Hooks/SettingsSnapshot.h"

#include <cerrno>

#include "Files/Files.h"
#include "Hooks/HookSettings.h"

SettingsSnapshot SettingsSnapshot::take(FileSystem& files, const std::string& resolvedPath) {
  auto bytes = Files::read(files, resolvedPath);
  const int error = bytes ? 0 : errno;
  return {std::move(bytes), error};
}

std::variant<nlohmann::json, HookInstallerError> SettingsSnapshot::root() const {
  if (bytes) return HookSettings::parseRoot(*bytes);
  if (readError == ENOENT || readError == ENOTDIR) return nlohmann::json::object();
  return HookInstallerError::unreadableSettings(FileError{{}, readError}.description());
}
