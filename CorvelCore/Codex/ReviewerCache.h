#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Files/FileSystem.h"

namespace CodexRolloutTail {

// What the turn-context scan has found in each rollout file, so that a file is read in full
// once and afterwards only from where the last scan stopped. One per store; a file's entry is
// kept until its thread's session leaves the registry.
class ReviewerCache {
 public:
  static constexpr std::size_t chunkBytes = 1'048'576;
  // Only lines holding these bytes are decoded.
  static constexpr std::string_view turnContextMarker = R"("type":"turn_context")";

  struct Seen {
    std::uint64_t scanned = 0;  // the file's whole lines up to here have been read
    std::optional<bool> autoReview{};

    bool operator==(const Seen&) const = default;
  };

  // Scans the open file `fd` of `size` bytes, the rollout of `thread`, from where the entry
  // under `key` stopped (from the start when the file is now shorter), and gives whether its
  // latest turn context names the automatic reviewer; nothing while no turn context has been
  // seen. A failed read ends the scan, keeping what was found up to the last whole line.
  std::optional<bool> scan(FileSystem& files, int fd, const std::string& thread,
                           const std::string& key, std::uint64_t size);

  std::optional<Seen> seen(const std::string& key) const;

  // Forgets the rollouts of these threads.
  void forget(const std::set<std::string>& threads);

 private:
  struct Entry {
    std::string thread;
    Seen seen;
  };

  mutable std::mutex mutex_;
  std::map<std::string, Entry> byPath_;
};

}  // namespace CodexRolloutTail
