#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Concurrency/Executor.h"
#include "Concurrency/OwnerGuard.h"
#include "Observation/Published.h"
#include "Settings/SettingsDomain.h"
#include "Store/ActionLog.h"
#include "Time/Instant.h"
#include "Update/OSVersion.h"
#include "Update/UpdateFetcher.h"
#include "Update/UpdateInfo.h"
#include "Update/UpdateSite.h"

// The daily update check: fetches the manifest at most once a day off the main thread, keeps
// the offer of a newer version, remembers the last check and the last manifest in the settings
// and writes one line per check into the action log. Main thread only; nothing it posts runs
// once it is gone, and going aborts a fetch that still runs.
class UpdateChecker {
 public:
  using Clock = std::function<Instant()>;

  struct Parts {
    std::shared_ptr<UpdateFetcher> fetcher;
    std::string currentVersion;
    std::optional<OSVersion> os;  // none: a manifest's minimum system is not compared
    SettingsDomain& defaults;
    Clock clock;
    std::shared_ptr<ActionLog> log;  // none writes no line
    std::optional<UpdateSite> site;  // none: no update host
  };

  // What one check gave.
  struct Result {
    enum class Kind { newer, upToDate, failed };
    Kind kind;
    std::string version;  // newer only: the manifest's version text as written

    static Result newer(std::string version) { return {Kind::newer, std::move(version)}; }
    static Result upToDate() { return {Kind::upToDate, {}}; }
    static Result failed() { return {Kind::failed, {}}; }
    bool operator==(const Result&) const = default;
  };
  using Done = std::function<void(const Result&)>;

  static constexpr const char* lastCheckKey = "updateLastCheck";
  static constexpr const char* lastSeenKey = "updateLastSeen";

  // Restores the last check and the last manifest from the settings; a stored manifest is
  // vetted again, so one from another host or past the size cap is dropped.
  UpdateChecker(Parts parts, Executor& executor);
  ~UpdateChecker();
  UpdateChecker(const UpdateChecker&) = delete;
  UpdateChecker& operator=(const UpdateChecker&) = delete;

  const std::optional<UpdateInfo>& available() const { return available_.value(); }
  bool checking() const { return checking_.value(); }
  // When the last check started.
  const std::optional<Instant>& lastCheck() const { return lastCheck_.value(); }
  // Called after each real change of `available`, `checking` or `lastCheck`.
  void observe(std::function<void()> changed);

  // The offer while checking is `enabled`.
  std::optional<UpdateInfo> offer(bool enabled) const;
  std::optional<std::string> lastSeenVersion() const;

  // One check; while another runs it gives `failed` at once and changes nothing.
  void checkNow(Done done = {});
  // A check when one is due; `done` runs when it is over, or at once.
  void checkIfDue(bool enabled, std::function<void()> done = {});
  // The periodic loop: a pass at once, then one `every` seconds after each pass ended, each
  // asking `enabled` and checking when due. A second start is ignored.
  void start(std::function<bool()> enabled, double every);
  // Cancels the pending pass; a check that runs completes.
  void stop();

 private:
  struct Loop {
    std::uint64_t generation;
    std::function<bool()> enabled;
    double every;
    Executor::Cancellation wait;
  };

  void finish(const UpdateFetcher::Result& fetched, Instant started, const Done& done);
  void pass(std::uint64_t generation);

  std::shared_ptr<UpdateFetcher> fetcher_;
  std::string currentVersion_;
  std::optional<OSVersion> os_;
  SettingsDomain& defaults_;
  Clock clock_;
  std::shared_ptr<ActionLog> log_;
  std::optional<UpdateSite> site_;
  Executor& executor_;

  Published<std::optional<UpdateInfo>> available_;
  Published<bool> checking_{false};
  Published<std::optional<Instant>> lastCheck_;
  std::optional<UpdateInfo> lastSeen_;
  std::optional<Loop> loop_;
  std::uint64_t loopGeneration_ = 0;
  // Cancelled when the checker goes, which ends a fetch that still runs.
  Executor::Cancellation abandoned_;
  OwnerGuard guard_{executor_};
};
