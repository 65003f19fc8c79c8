#pragma once

#include <cstdint>
#include <string>

// One folder of the folder filter, identified by its path.
struct FolderSummary {
  std::string path{};
  bool isScratch = false;      // the desktop app's scratch folder, holding every scratch session
  std::int64_t sessions = 0;   // not let go
  std::int64_t pastCount = 0;  // let go, as the past list would count them
  bool hidden = false;
  bool parentHidden = false;  // another hidden folder equals or contains it

  // The last component of `path`; "/" for the root.
  std::string name() const;

  bool operator==(const FolderSummary&) const = default;
};
