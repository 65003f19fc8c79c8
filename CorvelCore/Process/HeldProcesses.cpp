/*
 * Caches start ticks together with a handle that tells whether the same process still runs.
 * readStart fills the map, running drops the ended entries and reports the rest, and
 * isSharedServer adds one answer per entry when first asked. The counter asks_ serves as a clock:
 * entries are stamped with it, and makeRoom evicts the smallest stamp.
 */
#include "Process/HeldProcesses.h"

#include <algorithm>
#include <utility>

#include "CodexAncestor.h"

HeldProcesses::HeldProcesses(std::shared_ptr<const ProcessSource> source, std::size_t limit)
    : source_(std::move(source)), limit_(limit) {}

HeldProcesses::~HeldProcesses() {
  // Takes no lock, so no other thread may still be using the object.
  for (const auto& [pid, held] : held_) source_->release(held.handle);
}

std::vector<std::optional<std::uint64_t>> HeldProcesses::running(
    const std::vector<std::int32_t>& pids) {
  std::lock_guard lock(mutex_);
  // Each held process once, however often its id is asked for.
  ++asks_;
  // Erasing from a std::map leaves other iterators valid, so letGo below does not disturb the rest
  // of `asked`; the stamp keeps an entry from being erased twice.
  std::vector<std::map<std::int32_t, Held>::iterator> asked;
  std::vector<int> handles;
  for (const auto pid : pids) {
    const auto it = held_.find(pid);
    if (it == held_.end() || it->second.askedAt == asks_) continue;
    it->second.askedAt = asks_;
    asked.push_back(it);
    handles.push_back(it->second.handle);
  }
  if (!asked.empty()) {
    const auto ended = source_->ended(handles);
    for (std::size_t index = 0; index < asked.size(); ++index)
      if (ended[index]) letGo(asked[index]);
  }
  std::vector<std::optional<std::uint64_t>> starts;
  starts.reserve(pids.size());
  for (const auto pid : pids) {
    const auto it = held_.find(pid);
    starts.push_back(it == held_.end() ? std::nullopt : std::optional(it->second.startTicks));
  }
  return starts;
}

std::optional<std::uint64_t> HeldProcesses::readStart(std::int32_t pid) {
  std::lock_guard lock(mutex_);
  // The old entry goes first, so its handle is released rather than overwritten.
  if (const auto it = held_.find(pid); it != held_.end()) letGo(it);
  if (limit_ > 0) makeRoom();
  const int handle = limit_ > 0 ? source_->hold(pid) : -1;
  const auto text = source_->stat(pid);
  const auto record = text ? CodexAncestor::parseStat(*text) : std::nullopt;
  // A record of another process is none of this one's.
  const bool own = record && record->pid == pid;
  if (handle >= 0) {
    if (own && !source_->ended({handle}).front())
      held_[pid] = {handle, record->startTicks, ++asks_, std::nullopt};
    else
      source_->release(handle);
  }
  if (!own) return std::nullopt;
  return record->startTicks;
}

bool HeldProcesses::isSharedServer(std::int32_t pid, const std::function<bool()>& ask) {
  std::lock_guard lock(mutex_);
  const auto held = held_.find(pid);
  // `ask` runs under the lock, so it must not call back into this object.
  if (held == held_.end()) return ask();
  auto& answer = held->second.sharedServer;
  if (!answer) answer = ask();
  return *answer;
}

void HeldProcesses::letGo(const std::set<std::int32_t>& pids) {
  std::lock_guard lock(mutex_);
  for (const auto pid : pids)
    if (const auto it = held_.find(pid); it != held_.end()) letGo(it);
}

void HeldProcesses::letGo(std::map<std::int32_t, Held>::iterator held) {
  source_->release(held->second.handle);
  held_.erase(held);
}

void HeldProcesses::makeRoom() {
  // Called only with a limit above 0, so a full map has an entry to evict, and one is enough: 2
  // held of 2 becomes 1.
  if (held_.size() < limit_) return;
  letGo(std::ranges::min_element(held_, {}, [](const auto& item) { return item.second.askedAt; }));
}
