/*
 * Runs `claude` through Subprocess and turns the outcome into an exit status with text, or an
 * error message. A run first waits for the locator, if it has one, then settles the executable and
 * environment, starts the child and decodes its output. The static helpers use the same shared
 * locator as runners without a fixed executable, so warming it early shortens a later run's wait.
 */
#include "Commands/ProcessRunner.h"

#include <utility>

#include "Commands/ClaudeLookup.h"
#include "Commands/Subprocess.h"
#include "L10n/L10n.h"
#include "SupportFolder.h"
#include "Terminal/TerminalOutput.h"
#include "Text/Text.h"
#include "Utf8.h"

extern char** environ;

namespace {

std::vector<std::string> currentEnvironment() {
  std::vector<std::string> entries;
  // `environ` itself can be null, for instance after clearenv().
  for (char** entry = environ; entry && *entry; ++entry) entries.emplace_back(*entry);
  return entries;
}

// A failed run's text: standard error, then standard output, each only when it holds more
// than white space, joined by a line feed. The kept texts are not trimmed.
std::string failureText(const std::string& err, const std::string& out) {
  std::string text;
  for (const std::string* part : {&err, &out}) {
    // Only the test uses the trimmed text: "bad\n" and "x" join as "bad\n\nx", while a blank first
    // part adds no separator.
    if (Text::trimmed(*part).empty()) continue;
    if (!text.empty()) text += '\n';
    text += *part;
  }
  return text;
}

}  // namespace

ProcessRunner::ProcessRunner(std::optional<std::string> executable, double timeout,
                             std::shared_ptr<CommandLocator> locator)
    : executable_(std::move(executable)), timeout_(timeout), locator_(std::move(locator)) {
  if (!locator_ && !executable_) locator_ = sharedLocator();
}

CommandResult ProcessRunner::run(const std::vector<std::string>& arguments,
                                 const std::string& cwd) {
  return run(arguments, cwd, timeout_);
}

CommandResult ProcessRunner::run(const std::vector<std::string>& arguments, const std::string& cwd,
                                 double timeout) {
  // This wait comes on top of `timeout`, which covers the child alone. A fixed executable with a
  // given locator waits too, for the login PATH.
  const std::optional<CommandLookup> found =
      locator_ ? std::optional(locator_->resolve()) : std::nullopt;
  const std::string claude =
      executable_ ? *executable_
      : found     ? found->path
                  : ClaudeLookup::fallbackPath(SupportFolder::passwdHome().value_or(""));
  const bool inTerminal = !arguments.empty() && arguments.front() == desktopFlag;

  const Subprocess::Result result = Subprocess::run({
      .executable = claude,
      .arguments = arguments,
      .environment = childEnvironment(currentEnvironment(), found ? found->pathEnv : std::nullopt),
      // An empty folder means this process's own, as for a file URL made from "".
      .folder = cwd.empty() ? std::nullopt : std::optional(cwd),
      .standardError = Subprocess::StandardError::capture,
      .pseudoTerminal = inTerminal,
      .timeout = timeout,
      .settle = settle,
  });
  if (result.startFailure)
    return ProcessRunnerError{L10n::tr("claude를 실행하지 못했어요: %@", *result.startFailure),
                              false};
  // Tested before the status, since a child that answers SIGTERM by exiting with 0 has still timed
  // out.
  if (result.timedOut)
    return ProcessRunnerError{L10n::tr("claude 응답이 없어요 (시간 초과)"), true};

  std::string out = Utf8::lossy(result.out);
  std::string err = Utf8::lossy(result.err);
  // A pseudo-terminal carries both streams on one descriptor, so the child's error messages arrive
  // in `out` and `err` stays empty.
  if (inTerminal) {
    out = TerminalOutput::plainText(out);
    err = TerminalOutput::plainText(err);
  }
  // Success drops standard error; a failure reports both streams.
  if (result.status == 0) return CommandOutput{0, std::move(out)};
  return CommandOutput{result.status, failureText(err, out)};
}

std::optional<std::string> ProcessRunner::lookup() {
  if (executable_) return "override";
  if (locator_ && locator_->resolve().found) return "found";
  return "fallback";
}

const std::shared_ptr<CommandLocator>& ProcessRunner::sharedLocator() {
  // Initialised once, even when several threads make the first call together.
  static const auto locator =
      std::make_shared<CommandLocator>([] { return ClaudeLookup::findClaude(); });
  return locator;
}

void ProcessRunner::warmLookup() { sharedLocator()->warm(); }

bool ProcessRunner::claudeOnPATH() { return sharedLocator()->resolve().found; }

std::optional<std::string> ProcessRunner::loginPATH() { return sharedLocator()->resolve().pathEnv; }

std::vector<std::string> ProcessRunner::childEnvironment(
    std::vector<std::string> environment, const std::optional<std::string>& loginPATH) {
  if (!loginPATH || loginPATH->empty()) return environment;
  const std::string entry = "PATH=" + *loginPATH;
  bool replaced = false;
  std::vector<std::string> result;
  result.reserve(environment.size() + 1);
  for (std::string& variable : environment) {
    // The "=" keeps names such as PATH_INFO out of the match. The first PATH is replaced in place
    // and later ones are dropped: A=1, PATH=/x, PATH=/y with login PATH /bin becomes A=1,
    // PATH=/bin.
    if (!variable.starts_with("PATH=")) {
      result.push_back(std::move(variable));
    } else if (!replaced) {
      result.push_back(entry);
      replaced = true;
    }
  }
  if (!replaced) result.push_back(entry);
  return result;
}
