#include "Hooks/HookLocations.h"

#include <string_view>

#include "Files/Files.h"
#include "HookRecord.h"

namespace {

// The backup's name with ".backup" replaced by the suffix.
std::string besideBackup(std::string_view backupName, std::string_view suffix) {
  constexpr std::string_view backupSuffix = ".backup";
  if (backupName.ends_with(backupSuffix)) backupName.remove_suffix(backupSuffix.size());
  return std::string(backupName) + std::string(suffix);
}

}  // namespace

HookLocations::HookLocations(const HookTarget& target, const std::string& folder)
    : supportDir(folder),
      backup(Files::childPath(folder, target.backupName)),
      marker(Files::childPath(folder, besideBackup(target.backupName, ".created"))),
      added(Files::childPath(folder, besideBackup(target.backupName, ".added"))),
      helper(Files::childPath(folder, "corvel-hook")),
      legacyScript(Files::childPath(folder, "hook.sh")) {
  for (const std::string_view name :
       {HookRecord::logName, HookRecord::lockName, std::string_view("hook-events.offset"),
        std::string_view("hook.sh"), std::string_view("corvel-hook")})
    hookData.push_back(Files::childPath(folder, name));
}
