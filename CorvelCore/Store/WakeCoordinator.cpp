/*
 * Runs a `claude` command for a session, records where the session moved, and for one with remote
 * control blocks until the link shows. The order matters: the activation count is read before the
 * command, and the move is resolved before the target id is looked up. A wait that times out still
 * returns the run's outcome if a live process or job is found; otherwise one background resume may
 * follow, whose outcome is returned without a second wait.
 */
#include "Store/WakeCoordinator.h"

#include <algorithm>
#include <optional>

#include "Claude/CopyResolver.h"
#include "Claude/JobsDirReader.h"
#include "Claude/SessionsDirReader.h"
#include "L10n/L10n.h"
#include "Store/ActionPlanner.h"

namespace {

enum class RunKind { respawn, background, plain };

RunKind kindOf(const std::vector<std::string>& args) {
  if (args.empty()) return RunKind::plain;
  if (args.front() == "respawn") return RunKind::respawn;
  if (args.front() == "--bg") return RunKind::background;
  return RunKind::plain;
}

// The reference points into `outcome` or at the static empty value, so the outcome must outlive
// it.
const std::optional<std::string>& newShortId(const ActionOutcome& outcome) {
  static const std::optional<std::string> none;
  const auto* ok = outcome.as<ActionOutcome::Ok>();
  return ok ? ok->newShortId : none;
}

}  // namespace

ActionOutcome WakeCoordinator::wake(const SessionEntry& entry, const std::vector<std::string>& args,
                                    const std::string& cwd, bool allowRetry) const {
  const RunKind kind = kindOf(args);
  const std::string entryShort = ActionPlanner::shortId(entry);
  std::optional<int> countBefore;
  bool waits = false;
  if (entry.remoteControl) {
    if (kind == RunKind::respawn) {
      // Read before the run, because a respawn can keep its short id and earlier activations would
      // then pass for the new one. If no count can be had, the wake doesn't wait.
      countBefore = cli->remoteControlActiveCount(entryShort);
      waits = countBefore.has_value();
    } else if (kind == RunKind::background) {
      waits = std::find(args.begin(), args.end(), "--resume") != args.end();
    }
  }

  const ActionOutcome run =
      cli->performWithStatus(PlannedCommand::cli(args, cwd), entry.id).outcome;
  if (run.kind() != ActionOutcome::Kind::ok) return run;
  const JobsDirReader jobs(jobsDir.string(), *files);
  const auto& reported = newShortId(run);
  if (reported) CopyResolver::resolve(*reported, entry.id, jobs, *registry);
  // Follows a single `movedTo` link, including one just set by the resolver; without one the
  // target stays the entry's own id.
  const std::string target = registry->mutate([&](const Registry::Entries& entries) {
    const auto found = entries.find(entry.id);
    return found != entries.end() && found->second.movedTo ? *found->second.movedTo : entry.id;
  });
  if (!waits) return run;

  std::string watchedShort;
  int baseline = 0;
  if (kind == RunKind::respawn) {
    watchedShort = reported.value_or(entryShort);
    // With 2 activations before a respawn under the same short id, the baseline is 2; a new short
    // id starts from 0. `waits` guarantees that `countBefore` holds a value here.
    if (watchedShort == entryShort) baseline = *countBefore;
  } else {
    if (!reported) return run;
    watchedShort = *reported;
  }

  const std::set<std::string> watched{entry.id, target};
  // Second sign of the link, besides the job's count: a live record, under the old or new id, that
  // carries a bridge session.
  const auto bridgeUp = [&] {
    const auto records = liveRecords(watched, sessionsDir, *probe, *files);
    return std::any_of(records.begin(), records.end(), [](const LiveSessionRecord& record) {
      return record.bridgeSessionId.has_value();
    });
  };
  if (cli->waitForRemoteControl(watchedShort, baseline, rcTimeout, rcInterval, bridgeUp))
    return run;
  // Something still runs the session, so a retry would start it twice.
  if (!liveRecords(watched, sessionsDir, *probe, *files).empty()) return run;
  if (const auto job = jobs.read(watchedShort); job && aliveStates.contains(job->state)) return run;

  // The target id comes from a job file that any process of the user can write; like every id
  // the planner puts on a command line, it must not read as an option.
  if (!allowRetry || !ActionPlanner::isClaudeId(target))
    return ActionOutcome::failed(L10n::tr("깨웠어요. 원격 연결은 아직이에요"));
  const ActionOutcome retry =
      cli->performWithStatus(
             PlannedCommand::cli(
                 {"--bg", "--resume", target, "--remote-control", entry.remoteControlName()}, cwd),
             entry.id)
          .outcome;
  // The retry resumed `target`, so a further move is recorded from that id, not from `entry.id`.
  if (const auto& retried = newShortId(retry))
    CopyResolver::resolve(*retried, target, jobs, *registry);
  return retry;
}

std::vector<LiveSessionRecord> WakeCoordinator::liveRecords(
    const std::set<std::string>& ids, const std::filesystem::path& sessionsDir,
    const ProcessProbing& probe, FileSystem& files) {
  std::vector<LiveSessionRecord> live;
  for (auto& record : SessionsDirReader(sessionsDir.string(), files).read().records)
    if (ids.contains(record.sessionId) && probe.isAlive(record.pid, record.procStart))
      live.push_back(std::move(record));
  return live;
}
