/*
 * Reads one hook payload from a descriptor, turns it into a log line and appends that line under
 * the support folder of the user's home. A missing payload, home or line ends the run quietly, and
 * the Codex ancestor is looked up only when the first argument names that provider.
 */
#include "HookHelper.h"

#include <cerrno>
#include <chrono>

#include <unistd.h>

#include "CodexAncestor.h"
#include "HookRecord.h"
#include "SupportFolder.h"

namespace HookHelper {

std::optional<std::string> readAll(int fd, std::size_t limit) {
  std::string input;
  bool overflow = false;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    // Keep draining after the limit so that the agent never blocks on a full pipe.
    if (overflow || input.size() + static_cast<std::size_t>(count) > limit) {
      // The flag must outlast the clear: with input empty again, a later small chunk would pass
      // the size check and the tail would be returned as the payload.
      overflow = true;
      input.clear();
      continue;
    }
    input.append(buffer, static_cast<std::size_t>(count));
  }
  if (overflow) return std::nullopt;
  return input;
}

void run(const std::vector<std::string>& arguments, int inputFd, const Environment& environment) {
  // Reading comes first, so the sender's pipe is drained even when no home is found.
  const auto payload = readAll(inputFd, maxPayloadBytes);
  if (!payload) return;
  const auto home = SupportFolder::home(environment.home, environment.passwdHome);
  if (!home) return;
  std::optional<std::string> provider;
  if (!arguments.empty()) provider = arguments.front();

  std::optional<HookRecord::CodexProcess> codexProcess;
  if (provider == HookRecord::codexProvider) {
    if (const auto boot = CodexAncestor::bootTime()) {
      codexProcess = CodexAncestor::find(
          static_cast<std::int32_t>(::getpid()),
          [&](std::int32_t pid) { return CodexAncestor::systemLookup(pid, *boot); },
          CodexAncestor::isSharedServerProcess);
    }
  }
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();

  const auto line = HookRecord::line(*payload, now, provider, codexProcess);
  if (line) HookRecord::append(*line, SupportFolder::forHome(*home), lockTimeoutSeconds);
}

}  // namespace HookHelper
