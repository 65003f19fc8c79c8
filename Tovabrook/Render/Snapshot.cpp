#include "Render/Snapshot.h"

#include <cstdio>
#include <string>

#include "Icon/AppIcon.h"

namespace Snapshot {

namespace {

int failed(const std::string& message) {
  std::fputs((message + "\n").c_str(), stderr);
  return 1;
}

}  // namespace

int appIcon(const std::filesystem::path& folder) {
  if (const auto failure = AppIcon::writeIconset(folder))
    return failed("app icon failed: " + AppIcon::describe(*failure));
  return 0;
}

}  // namespace Snapshot
