/*
 * Turns planned commands into runs of an injected runner and maps exit status, output and errors
 * to outcomes. A run first claims its key in the busy set, the state shared between threads; the
 * mutex guards only that set and is not held while the command runs. Remote control is detected by
 * counting phrases in the session's logs and polling until the count passes a baseline, so the
 * baseline has to be taken beforehand. Time and sleeping are injected too, which lets a caller
 * control how the polling waits.
 */
#include "Claude/ClaudeCLI.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <utility>
#include <variant>

#include "L10n/L10n.h"
#include "Terminal/TerminalOutput.h"
#include "Terminal/TerminalScript.h"
#include "Text/Text.h"
#include "Text/Unicode.h"

namespace {

constexpr std::string_view backgroundedPrefix = "backgrounded · ";
constexpr std::size_t shortIdLength = 8;

bool isLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `text` continues at `at` with `word` in any ASCII case; moves `at` past it.
bool matchWord(std::string_view text, std::size_t& at, std::string_view word) {
  // Needs `at` to be no greater than the text's size, since the unsigned subtraction would
  // otherwise wrap around.
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (asciiLower(text[at + i]) != word[i]) return false;
  at += word.size();
  return true;
}

void skipWhiteSpace(std::string_view text, std::size_t& at) {
  while (at < text.size()) {
    const auto [scalar, width] = Text::scalarAt(text, at);
    if (!Text::isWhiteSpace(scalar)) return;
    at += width;
  }
}

// Non-overlapping matches of "remote-control\s*is\s*active", letters in any case.
int countRemoteControlActive(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at;
    bool matched = matchWord(text, end, "remote-control");
    if (matched) {
      skipWhiteSpace(text, end);
      matched = matchWord(text, end, "is");
    }
    if (matched) {
      skipWhiteSpace(text, end);
      matched = matchWord(text, end, "active");
    }
    if (matched) {
      ++count;
      // Resuming behind the whole match keeps matches from overlapping; after a failed attempt the
      // scan moves a single byte, as a match may start inside the text just tried.
      at = end;
    } else {
      ++at;
    }
  }
  return count;
}

// `claude logs` takes the short id as an argument of its own: it must not read as an option.
bool isPlainArgument(std::string_view shortId) {
  return !shortId.empty() && !shortId.starts_with('-') &&
         !TerminalScript::hasControlCharacters(shortId);
}

// Holds a busy key for as long as it lives.
class BusyHold {
 public:
  // The key must already be in the set, inserted by the caller that creates the hold. A refused
  // caller must not create one, or its destructor would release the key of the command still
  // running.
  BusyHold(std::mutex& lock, std::set<std::string, std::less<>>& busy, std::string key)
      : lock_(lock), busy_(busy), key_(std::move(key)) {}
  BusyHold(const BusyHold&) = delete;
  BusyHold& operator=(const BusyHold&) = delete;
  ~BusyHold() {
    std::lock_guard guard(lock_);
    busy_.erase(key_);
  }

 private:
  std::mutex& lock_;
  std::set<std::string, std::less<>>& busy_;
  std::string key_;
};

}  // namespace

ClaudeCLI::ClaudeCLI(std::shared_ptr<CommandRunning> runner, Sleeper sleeper, Clock now,
                     std::string home)
    : runner_(std::move(runner)),
      sleeper_(std::move(sleeper)),
      now_(std::move(now)),
      home_(std::move(home)) {}

ClaudeCLI::Sleeper ClaudeCLI::steadySleeper(std::stop_token cancel) {
  return [cancel](double seconds) {
    std::mutex lock;
    std::condition_variable_any woken;
    std::unique_lock held(lock);
    // The predicate is always false, so a spurious wake-up does not shorten the wait: only the
    // time-out or a stop request ends it. Negative seconds count as zero.
    woken.wait_for(held, cancel, std::chrono::duration<double>(seconds > 0 ? seconds : 0),
                   [] { return false; });
  };
}

ClaudeCLI::Run ClaudeCLI::performWithStatus(const PlannedCommand& command,
                                            const std::optional<std::string>& key,
                                            std::optional<double> timeout) {
  using Kind = PlannedCommand::Kind;
  switch (command.kind()) {
    case Kind::cli: {
      // Commands without a key share the creation key, so two of them never run at the same time.
      std::string busyKey = key.value_or(std::string(createKey));
      {
        std::lock_guard guard(lock_);
        // Inserting is both the test and the claim, in one step under the lock; with a separate
        // lookup two threads could both find the key free.
        if (!busy_.insert(busyKey).second) return {ActionOutcome::ignoredBusy(), std::nullopt};
      }
      BusyHold hold(lock_, busy_, std::move(busyKey));
      return runHoldingKey(*command.as<PlannedCommand::Cli>(), timeout);
    }
    case Kind::openURL:
    case Kind::terminal:
    case Kind::hide:
    case Kind::alreadyRunning:
      return {ActionOutcome::ok(), std::nullopt};
    case Kind::unsupported:
      return {ActionOutcome::failed(command.as<PlannedCommand::Unsupported>()->message),
              std::nullopt};
    case Kind::stopElsewhere:
      return {ActionOutcome::stopElsewhere(command.as<PlannedCommand::StopElsewhere>()->message),
              std::nullopt};
    case Kind::activateApp:
    case Kind::signalTerminate:
    case Kind::focusTerminal:
    case Kind::resumeForWeb:
    case Kind::corvelSleep:
      break;
  }
  return {ActionOutcome::failed(L10n::tr("세션을 찾을 수 없어요")), std::nullopt};
}

ClaudeCLI::Run ClaudeCLI::runHoldingKey(const PlannedCommand::Cli& command,
                                        std::optional<double> timeout) {
  CommandResult result;
  try {
    result = timeout ? runner_->run(command.args, command.cwd, *timeout)
                     : runner_->run(command.args, command.cwd);
  } catch (const std::exception& error) {
    return {ActionOutcome::failed(error.what()), std::nullopt};
  }
  // An error from the runner leaves the status empty, because no exit code was obtained; the
  // time-out flag is passed on so that callers can tell it from other failures.
  if (const auto* error = std::get_if<ProcessRunnerError>(&result))
    return {ActionOutcome::failed(error->message), std::nullopt, error->timedOut};
  const auto& output = std::get<CommandOutput>(result);
  // Exit status 0 is a success even when the output holds no short id; the outcome then carries
  // none.
  if (output.status == 0) return {ActionOutcome::ok(parseShortId(output.text)), 0};
  std::string message = Text::trimmed(output.text);
  if (message.empty()) message = L10n::tr("claude가 오류(%d)로 끝났어요", output.status);
  return {ActionOutcome::failed(std::move(message)), output.status};
}

ActionOutcome ClaudeCLI::perform(const PlannedCommand& command,
                                 const std::optional<std::string>& key) {
  return performWithStatus(command, key).outcome;
}

std::optional<int> ClaudeCLI::remoteControlActiveCount(const std::string& shortId) {
  if (!isPlainArgument(shortId)) return std::nullopt;
  CommandResult result;
  try {
    result = runner_->run({"logs", shortId}, home_);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const auto* output = std::get_if<CommandOutput>(&result);
  if (!output || output->status != 0) return std::nullopt;
  return countRemoteControlActive(TerminalOutput::withoutControlSequences(output->text));
}

bool ClaudeCLI::waitForRemoteControl(const std::string& shortId, int baseline, double timeout,
                                     double interval, const std::function<bool()>& alsoActive) {
  const double deadline = now_() + timeout;
  double elapsed = 0;
  while (true) {
    // Asked before the logs, so a positive answer spares running a command.
    if (alsoActive && alsoActive()) return true;
    const std::optional<int> count = remoteControlActiveCount(shortId);
    // A failed count is not taken as zero; the loop simply tries again until a limit is reached.
    if (count && *count > baseline) return true;
    // Two limits apply. The clock also counts time spent reading logs, while the summed intervals
    // end the loop even if sleeps return early. With a time-out of 10 and an interval of 4, the
    // checks come at sums 0, 4, 8 and 12, unless the clock ends them sooner.
    if (elapsed >= timeout) return false;
    if (now_() >= deadline) return false;
    sleeper_(interval);
    elapsed += interval;
  }
}

std::optional<std::string> ClaudeCLI::parseShortId(std::string_view output) {
  // Control sequences go first, since one between the prefix and the digits would hide the id.
  const std::string text = TerminalOutput::withoutControlSequences(output);
  for (std::size_t at = text.find(backgroundedPrefix); at != std::string::npos;
       at = text.find(backgroundedPrefix, at + 1)) {
    // Near the end of the text this yields fewer than eight characters, hence the size check
    // below. A rejected candidate does not end the search: a later prefix may still be followed by
    // a valid id.
    const std::string_view digits =
        std::string_view(text).substr(at + backgroundedPrefix.size(), shortIdLength);
    if (digits.size() == shortIdLength && std::all_of(digits.begin(), digits.end(), isLowerHex))
      return std::string(digits);
  }
  return std::nullopt;
}
