/*
 * Answers repeated queries for threads and active goals from memory while file stamps show the
 * databases unchanged. Both queries work alike: stamp the database and its log, then under the
 * lock return the stored result or read afresh and store it with that stamp. The lock is held
 * during the read, so concurrent callers wait for one another. A thread result also depends on the
 * arguments of its query, so these are compared too.
 */
#include "Codex/CodexDatabaseCache.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Codex/CodexGoalReader.h"
#include "Codex/CodexThreadReader.h"

CodexSnapshot CodexDatabaseCache::threads(FileSystem& files, const std::string& dir,
                                          Instant updatedSince,
                                          const std::set<std::string>& alsoIDs) {
  const CodexThreadReader reader(dir, files);
  // Stamped before the read: a change while it runs shows on the next pass.
  auto version = Version::of(files, reader.databasePath());
  std::lock_guard lock(mutex_);
  if (threads_ && version.same(threads_->version) && threads_->alsoIDs == alsoIDs &&
      sameRows(*threads_, updatedSince))
    return threads_->snapshot;
  // Only a result of kind threads is kept; after another kind the next call reads again.
  auto snapshot = reader.read(updatedSince, alsoIDs);
  if (snapshot.kind == CodexSnapshot::Kind::threads)
    threads_ = Threads{std::move(version), alsoIDs, snapshot};
  else
    threads_.reset();
  return snapshot;
}

std::set<std::string> CodexDatabaseCache::activeGoals(FileSystem& files, const std::string& dir) {
  const CodexGoalReader reader(dir, files);
  auto version = Version::of(files, reader.databasePath());
  std::lock_guard lock(mutex_);
  if (goals_ && version.same(goals_->version)) return goals_->ids;
  auto ids = reader.activeThreadIDs();
  goals_ = Goals{std::move(version), ids};
  return ids;
}

CodexDatabaseCache::Version CodexDatabaseCache::Version::of(FileSystem& files,
                                                            const std::string& path) {
  auto log = FileStamp::of(files, path + "-wal");
  // Every write to the log moves its size or modification time.
  if (log) log = log->ignoringStatusChange();
  return {FileStamp::of(files, path), log};
}

bool CodexDatabaseCache::Version::same(const Version& earlier) const {
  if (!database || !earlier.database || !database->sameSettled(*earlier.database)) return false;
  // A log that appeared or went away counts as a change even if the database file kept its stamp.
  if (log.has_value() != earlier.log.has_value()) return false;
  return !log || log->sameSettled(*earlier.log);
}

bool CodexDatabaseCache::sameRows(const Threads& earlier, Instant updatedSince) {
  // Those of the ids the query names besides the recent threads.
  std::set<std::string> named;
  std::copy_n(earlier.alsoIDs.begin(),
              std::min(earlier.alsoIDs.size(), CodexThreadReader::extraIDLimit),
              std::inserter(named, named.end()));
  // With stored threads updated at 50 and 80, a floor of 60 forces a new read unless the first
  // one's id is named.
  return std::ranges::all_of(earlier.snapshot.threads, [&](const CodexThread& thread) {
    return thread.updatedAt >= updatedSince || named.contains(thread.id);
  });
}
