/*
 * Reads a rollout file forward in chunks and remembers, per path, how far it got and the last
 * reviewer setting found, so the next scan reads only what was added. One mutex guards the map for
 * scan, seen and forget.
 */
#include "Codex/ReviewerCache.h"

#include <string_view>

#include "Codex/RolloutLine.h"
#include "Files/Files.h"

namespace CodexRolloutTail {

std::optional<bool> ReviewerCache::scan(FileSystem& files, int fd, const std::string& thread,
                                        const std::string& key, std::uint64_t size) {
  // Held through the file reads as well, so two scans cannot overlap and store an older position
  // over a newer one.
  std::lock_guard lock(mutex_);
  Seen seen;
  if (const auto found = byPath_.find(key); found != byPath_.end()) seen = found->second.seen;
  // A file shorter than what was scanned has been rewritten.
  if (size < seen.scanned) seen = Seen{};

  std::uint64_t offset = seen.scanned;
  // Holds the bytes after the last line feed, so a line split across chunks is joined: "ab" then
  // "cd\nef" yields the line "abcd" and carries "ef".
  std::string carry;
  while (offset < size) {
    const auto chunk = Files::readAt(files, fd, offset, chunkBytes);
    if (!chunk || chunk->empty()) break;
    offset += chunk->size();
    std::string data = std::move(carry) + *chunk;
    const auto lastLineFeed = data.rfind('\n');
    if (lastLineFeed == std::string::npos) {
      carry = std::move(data);
      continue;
    }
    carry = data.substr(lastLineFeed + 1);
    std::string_view lines(data.data(), lastLineFeed);
    while (!lines.empty()) {
      const auto end = lines.find('\n');
      const std::string_view line = lines.substr(0, end);
      lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
      if (line.find(turnContextMarker) == std::string_view::npos) continue;
      // Later lines overwrite earlier ones; a line that yields nothing leaves the setting as it
      // was.
      if (const auto reviewer = RolloutLine::autoReview(line)) seen.autoReview = *reviewer;
    }
  }
  // An unfinished last line is read again next time.
  seen.scanned = offset - carry.size();
  byPath_.insert_or_assign(key, Entry{thread, seen});
  return seen.autoReview;
}

std::optional<ReviewerCache::Seen> ReviewerCache::seen(const std::string& key) const {
  std::lock_guard lock(mutex_);
  const auto found = byPath_.find(key);
  if (found == byPath_.end()) return std::nullopt;
  return found->second.seen;
}

void ReviewerCache::forget(const std::set<std::string>& threads) {
  std::lock_guard lock(mutex_);
  // Entries are keyed by path, so each one's stored thread is checked. A forgotten file is scanned
  // from the start again.
  std::erase_if(byPath_, [&](const auto& item) { return threads.contains(item.second.thread); });
}

}  // namespace CodexRolloutTail
