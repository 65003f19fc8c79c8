/*
 * Holds the session records in memory behind a mutex and carries them to and from a JSON array on
 * disk. Edits change memory alone and reach the file at the next save. Loading keeps what it can
 * read and marks the file as damaged when anything was unreadable; that mark makes the next save
 * set the old file aside before it writes.
 */
#include "Store/Registry.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Files/Files.h"
#include "Json/JSONDocument.h"
#include "Session/RegistryRecord.h"

namespace {

// The registry has no size bound of its own; this only keeps a runaway file from taking the
// process's memory.
constexpr std::size_t maxRegistryBytes = std::size_t{1} << 30;

Registry::SaveResult failure(int error) {
  return {Registry::SaveResult::Kind::failed, error, std::strerror(error)};
}

}  // namespace

Registry::Registry(FileSystem& files, std::string path, Clock clock)
    : files_(files), path_(std::move(path)), clock_(std::move(clock)) {
  // Takes no lock, since no other thread can hold the registry while it is being constructed.
  load();
}

void Registry::load() {
  // Cleared so that a read which fails without setting errno counts as a damaged file, and not as
  // a missing one because of an older ENOENT.
  errno = 0;
  const auto bytes = Files::read(files_, path_, maxRegistryBytes);
  if (!bytes) {
    // A first start has no file; anything else may be a damaged one worth keeping.
    corruptOnDisk_ = errno != ENOENT && errno != ENOTDIR;
    return;
  }
  const auto document = JSONDocument::parse(*bytes);
  if (!document || !document->is_array()) {
    corruptOnDisk_ = true;
    return;
  }
  for (const auto& element : *document) {
    if (auto entry = sessionEntryFromJson(element)) {
      // The id is copied out first because the entry that holds it is moved in the same call. Of
      // two records with one id, the later wins.
      auto id = entry->id;
      entries_.insert_or_assign(std::move(id), std::move(*entry));
    } else {
      // One unreadable element does not cost the others: they are loaded, and the mark keeps the
      // original file from being overwritten.
      corruptOnDisk_ = true;
    }
  }
}

Registry::Entries Registry::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::optional<SessionEntry> Registry::entry(const std::string& id) const {
  std::lock_guard lock(mutex_);
  const auto found = entries_.find(id);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

// The body runs under the lock, so calling the registry from it would deadlock.
void Registry::update(const std::string& id, const std::function<void(SessionEntry&)>& body) {
  std::lock_guard lock(mutex_);
  if (const auto it = entries_.find(id); it != entries_.end()) body(it->second);
}

void Registry::upsert(SessionEntry entry) {
  std::lock_guard lock(mutex_);
  auto id = entry.id;
  entries_.insert_or_assign(std::move(id), std::move(entry));
}

void Registry::moveEntry(const std::string& from, const std::string& to,
                         const std::optional<std::string>& newShortId) {
  std::lock_guard lock(mutex_);
  moveEntry(entries_, from, to, newShortId, clock_());
}

void Registry::moveEntry(Entries& entries, const std::string& from, const std::string& to,
                         const std::optional<std::string>& newShortId, Instant now) {
  const auto found = entries.find(from);
  // A move onto itself would leave the record hidden and named as its own successor.
  if (found == entries.end() || from == to) return;
  SessionEntry old = found->second;
  SessionEntry target;
  if (const auto existing = entries.find(to); existing != entries.end()) {
    target = existing->second;
  } else {
    target = SessionEntry{.id = to,
                          .name = old.name,
                          .cwd = old.cwd,
                          .firstSeen = old.firstSeen,
                          .lastSeenAlive = old.lastSeenAlive};
  }
  // Optional values replace the target's just where the old record has one: a target with a custom
  // name keeps it if the old record has none. The name and folder are taken over regardless.
  if (old.character) target.character = old.character;
  target.name = old.name;
  target.nameDerived = old.nameDerived;
  if (old.customName) target.customName = old.customName;
  if (old.transcriptCustomTitle) target.transcriptCustomTitle = old.transcriptCustomTitle;
  if (old.transcriptAITitle) target.transcriptAITitle = old.transcriptAITitle;
  target.cwd = old.cwd;
  target.origin = SessionOrigin::background;
  target.remoteControl = old.remoteControl;
  // Either record's flag is enough, so a move cannot clear one.
  target.stripOut = target.stripOut || old.stripOut;
  target.legacyPinned = target.legacyPinned || old.legacyPinned;
  if (newShortId) target.jobShortId = newShortId;
  target.hidden = false;
  target.hiddenAt.reset();

  old.movedTo = to;
  old.hidden = true;
  // An entry that was already hidden keeps its earlier time.
  if (!old.hiddenAt) old.hiddenAt = now;
  // Taken off the old record so that the two do not hold the same character.
  old.character.reset();

  entries.insert_or_assign(to, std::move(target));
  entries.insert_or_assign(from, std::move(old));
}

void Registry::close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
}

void Registry::reopen() {
  std::lock_guard lock(mutex_);
  closed_ = false;
}

bool Registry::corruptOnDisk() const {
  std::lock_guard lock(mutex_);
  return corruptOnDisk_;
}

Registry::SaveResult Registry::save() {
  std::lock_guard lock(mutex_);
  // A closed registry leaves the file untouched, and succeeded() counts this as a success.
  if (closed_) return {SaveResult::Kind::closed, 0, {}};

  // std::map keeps the ids in byte order of their UTF-8 text.
  auto array = nlohmann::json::array();
  for (const auto& [id, entry] : entries_) array.push_back(toJson(entry));
  // Invalid UTF-8 in a name must not make every save fail.
  const std::string bytes =
      array.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  if (!Files::createDirectories(files_, Files::parentPath(path_), 0700)) return failure(errno);

  if (corruptOnDisk_) {
    // Unless the damaged file is known to be gone, it must be set aside before anything is
    // written over it.
    const auto seconds = static_cast<long long>(std::trunc(clock_().secondsSince1970()));
    if (!Files::setAside(files_, path_, seconds)) return failure(errno);
    // Cleared as soon as the damaged file is out of the way, so that a retry after a failed write
    // below does not set anything aside again.
    corruptOnDisk_ = false;
  }

  if (!Files::writeAtomically(files_, path_, bytes, 0600)) return failure(errno);
  return {};
}
