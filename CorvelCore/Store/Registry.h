#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

#include "Files/FileSystem.h"
#include "Session/SessionEntry.h"
#include "Time/Instant.h"

// The persisted set of session records behind registry.json, shared by the main thread and the
// background half of a refresh. Every operation holds one non-re-entrant lock from start to
// end; only save() touches the file.
class Registry {
 public:
  using Entries = std::map<std::string, SessionEntry>;
  using Clock = std::function<Instant()>;

  struct SaveResult {
    enum class Kind { written, closed, failed };
    Kind kind = Kind::written;
    int error = 0;  // errno, for failed
    std::string description;

    bool succeeded() const { return kind != Kind::failed; }
  };

  // Loads the file once; never writes and never fails.
  Registry(FileSystem& files, std::string path, Clock clock);

  Entries entries() const;
  // The record with that id, when there is one.
  std::optional<SessionEntry> entry(const std::string& id) const;

  // Runs the body with exclusive access to the records; it must not call the registry again.
  template <typename Body>
  auto mutate(Body&& body) -> std::invoke_result_t<Body, Entries&> {
    std::lock_guard lock(mutex_);
    return std::forward<Body>(body)(entries_);
  }

  // Applies the body to the record with that id; a missing id does nothing.
  void update(const std::string& id, const std::function<void(SessionEntry&)>& body);
  void upsert(SessionEntry entry);

  // Moves a session's identity to a new id, leaving the old record hidden and naming it.
  void moveEntry(const std::string& from, const std::string& to,
                 const std::optional<std::string>& newShortId);
  // The same move for callers that already hold the lock through mutate().
  static void moveEntry(Entries& entries, const std::string& from, const std::string& to,
                        const std::optional<std::string>& newShortId, Instant now);

  void close();
  void reopen();

  // Writes every record, sorted by id; a damaged file is first moved aside under a free name.
  SaveResult save();

  bool corruptOnDisk() const;
  const std::string& path() const { return path_; }

 private:
  void load();

  FileSystem& files_;
  const std::string path_;
  const Clock clock_;
  mutable std::mutex mutex_;
  Entries entries_;
  bool corruptOnDisk_ = false;
  bool closed_ = false;
};
