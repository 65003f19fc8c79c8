#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>

#include "Commands/CommandRunning.h"
#include "Session/ActionOutcome.h"
#include "Session/PlannedCommand.h"

// The one way the store runs the `claude` command: a planned command in, an outcome out. A
// second command for a session whose command still runs is refused, not queued. Every
// operation blocks and is meant for worker threads; any number may run at once.
class ClaudeCLI {
 public:
  // Waits the given number of seconds between remote-control polls.
  using Sleeper = std::function<void(double seconds)>;
  // Seconds on a monotonic clock; only differences mean anything.
  using Clock = std::function<double()>;

  struct Run {
    ActionOutcome outcome;
    std::optional<std::int32_t> status;  // only when the command ran to an exit
    bool timedOut = false;
    bool operator==(const Run&) const = default;
  };

  // The busy key of commands that create a new session, which has no id yet.
  static constexpr std::string_view createKey = "create";

  // `home` is the folder `claude logs` runs in; `now` reads the clock the waits end by.
  ClaudeCLI(std::shared_ptr<CommandRunning> runner, Sleeper sleeper, Clock now, std::string home);

  // Waits on the steady clock; returns early, without error, once `cancel` is stopped.
  static Sleeper steadySleeper(std::stop_token cancel = {});

  // Runs `cli` commands under the key (the session's id, or `createKey`) and answers every
  // other planned command at once. Never throws.
  Run performWithStatus(const PlannedCommand& command, const std::optional<std::string>& key,
                        std::optional<double> timeout = std::nullopt);
  ActionOutcome perform(const PlannedCommand& command, const std::optional<std::string>& key);

  // How often `claude logs <short>` says remote control is active; none when the short id is
  // not a plain argument or the command fails.
  std::optional<int> remoteControlActiveCount(const std::string& shortId);

  // True as soon as `alsoActive` says so or the count exceeds `baseline`; false once the
  // summed intervals or the clock reach the time-out.
  bool waitForRemoteControl(const std::string& shortId, int baseline, double timeout,
                            double interval, const std::function<bool()>& alsoActive = {});

  // The job short id in "backgrounded · 1a2b3c4d" (U+00B7, eight lower-case hex digits).
  static std::optional<std::string> parseShortId(std::string_view output);

 private:
  Run runHoldingKey(const PlannedCommand::Cli& command, std::optional<double> timeout);

  std::shared_ptr<CommandRunning> runner_;
  Sleeper sleeper_;
  Clock now_;
  std::string home_;
  std::mutex lock_;
  std::set<std::string, std::less<>> busy_;
};
