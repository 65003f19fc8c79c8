#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "HookRecord.h"

// The walk from a process up to the Codex process it serves, and the one system lookup of a
// process's parent, executable and start time that both programs use.
namespace CodexAncestor {

struct Proc {
  std::int32_t ppid = 0;
  std::string path;
  double start = 0;  // seconds since 1970; one clock tick of resolution
  bool operator==(const Proc&) const = default;
};

inline constexpr int maxDepth = 8;

// The exact last path component of a Codex executable.
inline constexpr std::string_view codexExecutable = "codex";

using Lookup = std::function<std::optional<Proc>(std::int32_t)>;
// Whether a process is Codex's shared app server.
using SharedServerTest = std::function<bool(std::int32_t)>;

// The nearest ancestor of `pid` (never `pid` itself) whose executable is named exactly "codex".
// Interactive Codex runs its hooks inside the shared app server, which serves every terminal
// client and outlives them, so when the nearest one is that server the next "codex" within the
// walk's limit is the session's own process; the server only when there is none.
std::optional<HookRecord::CodexProcess> find(std::int32_t pid, const Lookup& lookup,
                                             const SharedServerTest& isSharedServer);

// Whether a NUL-separated argument list is the shared app server's: "codex app-server …".
bool isSharedServer(std::string_view arguments);

// The arguments of /proc/PID/cmdline, cut after `commandLinePrefix` bytes: only the first two
// are ever looked at.
inline constexpr std::size_t commandLinePrefix = 65'536;
std::optional<std::string> readCommandLine(std::int32_t pid);

// Whether the running process `pid` is the shared app server, from its /proc/PID/cmdline.
bool isSharedServerProcess(std::int32_t pid);

// The system's record of a running process from /proc, or nothing.
std::optional<Proc> systemLookup(std::int32_t pid);

// The same with a boot time already read, so that a walk reads /proc/stat once.
std::optional<Proc> systemLookup(std::int32_t pid, double bootTime);

// The boot time ("btime" of /proc/stat) in seconds since 1970. It moves when the wall clock is
// stepped, exactly as the start times computed from it do.
std::optional<double> bootTime();

// The fields of one /proc/PID/stat record that the lookups use.
struct Stat {
  std::int32_t pid = 0;
  std::int32_t ppid = 0;         // field 4
  std::uint64_t startTicks = 0;  // field 22: clock ticks after boot
  std::int32_t terminal = 0;     // field 7, the controlling terminal: 0 when there is none
  bool operator==(const Stat&) const = default;
};

// A /proc/PID/stat text, read after the command name's last ")"; nothing when malformed.
std::optional<Stat> parseStat(std::string_view text);

// The start of a process in seconds since 1970, from its start ticks and the boot time.
std::optional<double> startSeconds(std::uint64_t startTicks, double bootTime);

// The executable's path from the target of /proc/PID/exe: " (deleted)" dropped, lossy UTF-8.
std::optional<std::string> executablePath(std::string_view exeLink);

// The Proc of `pid` from the texts of its stat record and exe link, so that another source of
// those texts follows the very rule of systemLookup.
std::optional<Proc> procFrom(std::int32_t pid, const std::optional<std::string>& stat,
                             const std::optional<std::string>& exeLink, double bootTime);

// The raw /proc/PID/stat text and the target of the link /proc/PID/<entry>.
std::optional<std::string> readStat(std::int32_t pid);
std::optional<std::string> readLink(std::int32_t pid, std::string_view entry);

// The last path component, trailing slashes ignored.
std::string lastComponent(std::string_view path);

}  // namespace CodexAncestor
