#pragma once

#include <functional>
#include <variant>

#include <nlohmann/json.hpp>

#include "Files/FileSystem.h"
#include "Hooks/HookInstallerError.h"
#include "Hooks/HookLocations.h"
#include "Hooks/HookTarget.h"
#include "Hooks/SettingsSnapshot.h"

// The one way the installer replaces an agent's settings file: never half-written, a one-time
// backup of the user's file, a marker while the app created the file, and a final check that
// nobody changed the file since the attempt read it.
namespace SettingsWrite {

struct Done {};
// The file is no longer what the attempt read; the attempt starts over.
struct ChangedMeanwhile {};
using Result = std::variant<Done, ChangedMeanwhile, HookFailure>;

struct Context {
  FileSystem& files;
  const HookTarget& target;
  const HookLocations& locations;
  // Runs just before the final change check; lets tests play a concurrent writer.
  const std::function<void()>& beforeSwap;
};

Result write(const Context& context, const nlohmann::json& root, const SettingsSnapshot& expecting);

}  // namespace SettingsWrite
