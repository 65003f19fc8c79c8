#pragma once

#include <string>
#include <vector>

#include "Hooks/HookTarget.h"

// The files an installer keeps in the support folder for its target.
struct HookLocations {
  HookLocations(const HookTarget& target, const std::string& folder);

  std::string supportDir;
  std::string backup;
  // Exists while the settings file counts as created by the app: "<backup stem>.created".
  std::string marker;
  // What installing added to the settings file, so that removing leaves the rest as found:
  // "<backup stem>.added".
  std::string added;
  std::string helper;
  // The older script that sessions started before the helper existed still run.
  std::string legacyScript;
  // What the helper and the app share, in the order it is deleted.
  std::vector<std::string> hookData;
};
