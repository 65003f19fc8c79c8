#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One run of corvel-hook: read the payload, reduce it, append one line. Never reports anything.
namespace HookHelper {

// Payloads beyond this are drained but dropped: a lost event beats an unbounded buffer.
inline constexpr std::size_t maxPayloadBytes = 16u << 20;
inline constexpr double lockTimeoutSeconds = 2.0;

struct Environment {
  const char* home = nullptr;  // $HOME as the process sees it
  std::function<std::optional<std::string>()> passwdHome;
};

// Everything readable from `fd` up to its end, or nothing when it holds more than `limit` bytes.
std::optional<std::string> readAll(int fd, std::size_t limit);

void run(const std::vector<std::string>& arguments, int inputFd, const Environment& environment);

}  // namespace HookHelper
