#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Claude/JobRecord.h"
#include "Claude/JobsSnapshot.h"
#include "Claude/SessionsSnapshot.h"
#include "Claude/TranscriptTitles.h"
#include "HookEvents/HookEvent.h"
#include "Process/ProcessProbing.h"
#include "Session/SessionEntry.h"
#include "Session/SessionOrigin.h"
#include "State/SessionObservation.h"
#include "Store/Registry.h"
#include "Time/Instant.h"

// Merges what Claude Code and its desktop app report into the registry's records, once per
// refresh. A value: copies share one table of failed app look-ups. Its name tests and the
// character pass are static and pure, so the session record's own rules can use them too.
struct Reconciler {
  using Clock = std::function<Instant()>;
  // A session's transcript titles from its folder and id; callable from any thread.
  using Titles = std::function<std::optional<TranscriptTitles>(std::string_view cwd,
                                                               std::string_view sessionId)>;
  using Entries = Registry::Entries;
  using Observations = std::map<std::string, SessionObservation>;

  // Processes whose host-app look-up found no app, and when; guarded by its own lock, which is
  // never held together with the registry's.
  class AppMisses {
   public:
    // A failed look-up is not repeated for the same process within this many seconds.
    static constexpr double retryAfter = 60;

    // Forgets every miss of a process not in `pids`.
    void keep(const std::set<std::int32_t>& pids);
    bool missedRecently(std::int32_t pid, Instant now) const;
    void record(std::int32_t pid, Instant now);

   private:
    mutable std::mutex mutex_;
    std::map<std::int32_t, Instant> misses_;
  };

  std::shared_ptr<ProcessProbing> probe;
  Clock clock;
  // Empty when there is no projects folder; the stored titles then stay as they are.
  Titles titles;
  std::shared_ptr<AppMisses> appMisses = std::make_shared<AppMisses>();

  Reconciler(std::shared_ptr<ProcessProbing> processProbe, Clock now, Titles transcriptTitles = {});

  // Creates, updates and ends the Claude records of the registry from this refresh's folders
  // and hook events of provider claude, then hands out characters. Gives one observation per
  // session id it processed. The probe and the titles run with no lock held; the merge holds the
  // registry's lock throughout and touches no file.
  Observations reconcile(Registry& registry, SessionsSnapshot sessions, JobsSnapshot jobs,
                         const std::vector<HookEvent>& events) const;

  // One job per session: the first by short id, unless a later one runs where it does not, or
  // runs alike and was updated strictly later.
  static std::map<std::string, JobRecord> jobsBySession(std::map<std::string, JobRecord> jobs);

  // Whether the name says nothing of its own: blank once trimmed, the first 8 characters of the
  // session id, or the job's short id. Exact comparisons; `id` and `shortId` are not trimmed.
  static bool isPlaceholderName(std::string_view name, std::string_view id,
                                const std::optional<std::string>& shortId);
  // Whether the name is the desktop app's label for a local session: trimmed and lower-cased,
  // "local session" alone or followed by " (".
  static bool isDesktopPlaceholderName(std::string_view name);
  // The placeholder test for a live record's name: the desktop label counts only for `desktop`.
  static bool isPlaceholderRecordName(std::string_view name,
                                      const std::optional<SessionOrigin>& origin,
                                      std::string_view id,
                                      const std::optional<std::string>& shortId);
  // The last path component, a trailing "/" ignored; the text itself when that is empty.
  static std::string lastComponent(std::string_view path);

  // Hidden sessions give their character back into `previousCharacter`; then every shown session
  // without one gets a free one, in id order. Codex sessions not yet confirmed are left out
  // unless `unconfirmedCodex`.
  static void assignCharacters(Entries& entries, bool unconfirmedCodex);
};
