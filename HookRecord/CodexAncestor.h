#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "HookRecord.h"

// The walk from a process up to its nearest ancestor named "codex", and the one system lookup
// of a process's parent, executable and start time that both programs use.
namespace CodexAncestor {

struct Proc {
  std::int32_t ppid = 0;
  std::string path;
  double start = 0;  // seconds since 1970; one clock tick of resolution
  bool operator==(const Proc&) const = default;
};

inline constexpr int maxDepth = 8;

using Lookup = std::function<std::optional<Proc>(std::int32_t)>;

// The nearest ancestor of `pid` (never `pid` itself) whose executable is named exactly "codex".
std::optional<HookRecord::CodexProcess> find(std::int32_t pid, const Lookup& lookup);

// The system's record of a running process from /proc, or nothing.
std::optional<Proc> systemLookup(std::int32_t pid);

// The same with a boot time already read, so that a walk reads /proc/stat once.
std::optional<Proc> systemLookup(std::int32_t pid, double bootTime);

// The boot time ("btime" of /proc/stat) in seconds since 1970. It moves when the wall clock is
// stepped, exactly as the start times computed from it do.
std::optional<double> bootTime();

// The last path component, trailing slashes ignored.
std::string lastComponent(std::string_view path);

}  // namespace CodexAncestor
