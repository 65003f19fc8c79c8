/*
 * Climbs the parent chain of a process to its Codex ancestor, with /proc as the source of facts.
 * The walk in `find` touches no file itself: it gets its lookup and its server test as functions,
 * and `systemLookup` and `isSharedServerProcess` are the /proc versions that fit. One lookup joins
 * the stat record and the exe link in `procFrom`, which turns start ticks into seconds with the
 * boot time. A read or parse that fails becomes an empty optional, and an empty lookup ends the
 * walk.
 */
#include "CodexAncestor.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "Utf8.h"

namespace CodexAncestor {
namespace {

// /proc files are read with plain calls: a stream costs more than the read on this hot path,
// and the descriptor must not leak into a child started meanwhile. A record the kernel hands
// out whole in one read (/proc/PID/stat) is done at the first short read.
enum class Reads { toTheEnd, oneRecord };

std::optional<std::string> readSmallFile(const std::string& path,
                                         std::size_t limit = std::string::npos,
                                         Reads reads = Reads::toTheEnd) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string contents;
  char buffer[4096];
  while (contents.size() < limit) {
    // The smaller of the two sizes keeps the result from passing `limit`, even when it is no
    // multiple of the buffer.
    const ssize_t count = ::read(fd, buffer, std::min(sizeof buffer, limit - contents.size()));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (count == 0) break;
    contents.append(buffer, static_cast<std::size_t>(count));
    // Stopping here saves the extra read that would only return 0.
    if (reads == Reads::oneRecord && static_cast<std::size_t>(count) < sizeof buffer) break;
  }
  ::close(fd);
  return contents;
}

// Interactive Codex runs its hooks inside "codex app-server … --managed-daemon".
constexpr std::string_view sharedServerArgument = "app-server";

// The argument at `index` of a NUL-separated argument list, or nothing past its end.
std::optional<std::string_view> argument(std::string_view arguments, std::size_t index) {
  // Index 1 of "codex\0app-server\0" drops the six bytes through the first NUL and leaves
  // "app-server\0".
  for (std::size_t skipped = 0; skipped < index; ++skipped) {
    const auto end = arguments.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    arguments.remove_prefix(end + 1);
  }
  // The NUL that ends the last argument leaves nothing behind it, so "codex\0" has no argument 1.
  if (arguments.empty()) return std::nullopt;
  return arguments.substr(0, arguments.find('\0'));
}

template <typename Number>
std::optional<Number> number(std::string_view text) {
  Number value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so the end pointer must be checked too:
  // "12x" is refused rather than read as 12.
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Space-separated fields of a /proc/PID/stat record after the command name's closing ")".
// The command name may itself hold spaces and parentheses, hence the last ")".
std::optional<std::string_view> fieldAfterName(std::string_view stat, int field) {
  const auto close = stat.rfind(')');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view rest = stat.substr(close + 1);
  // In "42 (my (x) app) S 7 …" the count starts at "S", so field 4 is "7". Fields 1 and 2 can't be
  // asked for here.
  int index = 3;  // the first field after the name is field 3, the state
  while (!rest.empty()) {
    const auto begin = rest.find_first_not_of(' ');
    if (begin == std::string_view::npos) break;
    rest.remove_prefix(begin);
    const auto end = rest.find_first_of(" \n");
    const std::string_view token = rest.substr(0, end);
    if (index == field) return token;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end);
    ++index;
  }
  return std::nullopt;
}

}  // namespace

// The size test keeps a lone "/" from being stripped to nothing before the search; its last
// component is then empty. "/opt/codex/" gives "codex", and a path without a slash is returned
// whole.
std::string lastComponent(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<HookRecord::CodexProcess> find(std::int32_t pid, const Lookup& lookup,
                                             const SharedServerTest& isSharedServer) {
  auto process = lookup(pid);
  if (!process) return std::nullopt;
  // Only the nearest "codex" is asked whether it is the server, so a client costs no more.
  std::optional<HookRecord::CodexProcess> server;
  // Starting at the parent is what keeps `pid` itself out of the result, even when it is a
  // "codex".
  std::int32_t candidate = process->ppid;
  for (int depth = 0; depth < maxDepth; ++depth) {
    // Pid 1 is the root of the process tree and 0 means no parent, so neither is looked up.
    if (candidate < 2) break;
    auto ancestor = lookup(candidate);
    // Leaving the loop, not the function, keeps a server found lower down as the answer.
    if (!ancestor) break;
    if (lastComponent(ancestor->path) == codexExecutable) {
      const HookRecord::CodexProcess found{candidate, ancestor->start};
      // With parents 50 → 40 (codex, the server) → 30 (sh) → 20 (codex), 40 is remembered and 20
      // returned without a test. If nothing above 40 is a "codex", 40 is the answer.
      if (server || !isSharedServer(candidate)) return found;
      server = found;
    }
    candidate = ancestor->ppid;
  }
  return server;
}

bool isSharedServer(std::string_view arguments) {
  // An absent argument compares unequal, so an empty list is not the server. Only the position
  // right after the program name counts: "codex\0-x\0app-server\0" is false.
  return argument(arguments, 1) == sharedServerArgument;
}

std::optional<std::string> readCommandLine(std::int32_t pid) {
  if (pid <= 0) return std::nullopt;
  return readSmallFile("/proc/" + std::to_string(pid) + "/cmdline", commandLinePrefix);
}

bool isSharedServerProcess(std::int32_t pid) {
  const auto arguments = readCommandLine(pid);
  // An unreadable command line counts as "not the server", so `find` then takes that process as
  // the session's own.
  return arguments && isSharedServer(*arguments);
}

std::optional<double> bootTime() {
  const auto stat = readSmallFile("/proc/stat");
  if (!stat) return std::nullopt;
  // The leading newline ties the match to the start of a line; the 7 added below is the length of
  // this search text.
  const auto at = stat->find("\nbtime ");
  if (at == std::string::npos) return std::nullopt;
  const auto begin = at + 7;
  const auto end = stat->find('\n', begin);
  const auto value = number<long long>(std::string_view(*stat).substr(begin, end - begin));
  if (!value) return std::nullopt;
  return static_cast<double>(*value);
}

std::optional<Stat> parseStat(std::string_view text) {
  // The pid stands before the command name, so it is cut at the first space and not counted by
  // `fieldAfterName`.
  const auto pid = number<std::int32_t>(text.substr(0, text.find(' ')));
  const auto parentField = fieldAfterName(text, 4);
  const auto startField = fieldAfterName(text, 22);
  if (!pid || !parentField || !startField) return std::nullopt;
  const auto parent = number<std::int32_t>(*parentField);
  const auto ticks = number<std::uint64_t>(*startField);
  if (!parent || !ticks) return std::nullopt;
  // A record with a field 22 has a field 7.
  const auto terminal = number<std::int32_t>(*fieldAfterName(text, 7));
  // An unparsable terminal field becomes 0 instead of failing the record, unlike the pid, the
  // parent and the start.
  return Stat{*pid, *parent, *ticks, terminal.value_or(0)};
}

std::optional<double> startSeconds(std::uint64_t startTicks, double bootTime) {
  const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  if (ticksPerSecond <= 0) return std::nullopt;
  // At 100 ticks a second, 12345 ticks are 123.45 seconds after boot.
  return bootTime + static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
}

std::optional<std::string> executablePath(std::string_view exeLink) {
  constexpr std::string_view deleted = " (deleted)";
  // Linux adds this suffix once the running file has been unlinked or replaced. Without the cut, a
  // Codex updated while it runs would end in "codex (deleted)" and miss the exact name test in
  // `find`.
  if (exeLink.ends_with(deleted)) exeLink.remove_suffix(deleted.size());
  if (exeLink.empty()) return std::nullopt;
  return Utf8::lossy(exeLink);
}

std::optional<std::string> readStat(std::int32_t pid) {
  return readSmallFile("/proc/" + std::to_string(pid) + "/stat", std::string::npos,
                       Reads::oneRecord);
}

std::optional<std::string> readLink(std::int32_t pid, std::string_view entry) {
  char buffer[4096];
  const std::string link = "/proc/" + std::to_string(pid) + "/" + std::string(entry);
  const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer);
  if (length < 0) return std::nullopt;
  // readlink writes no terminating NUL, so the string must be built from the returned length.
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<Proc> procFrom(std::int32_t pid, const std::optional<std::string>& stat,
                             const std::optional<std::string>& exeLink, double bootTime) {
  if (pid <= 0 || !stat || !exeLink) return std::nullopt;
  const auto record = parseStat(*stat);
  // The record must be the one asked for.
  if (!record || record->pid != pid) return std::nullopt;
  auto path = executablePath(*exeLink);
  const auto start = startSeconds(record->startTicks, bootTime);
  if (!path || !start) return std::nullopt;
  return Proc{record->ppid, std::move(*path), *start};
}

std::optional<Proc> systemLookup(std::int32_t pid, double boot) {
  if (pid <= 0) return std::nullopt;
  const auto stat = readStat(pid);
  // A process that is gone is settled here, without reading its link.
  if (!stat) return std::nullopt;
  return procFrom(pid, stat, readLink(pid, "exe"), boot);
}

std::optional<Proc> systemLookup(std::int32_t pid) {
  if (pid <= 0) return std::nullopt;
  const auto boot = bootTime();
  if (!boot) return std::nullopt;
  return systemLookup(pid, *boot);
}

}  // namespace CodexAncestor
