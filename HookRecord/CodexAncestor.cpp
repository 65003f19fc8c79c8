#include "CodexAncestor.h"

#include <charconv>
#include <climits>
#include <fstream>
#include <sstream>
#include <string_view>

#include <unistd.h>

#include "Utf8.h"

namespace CodexAncestor {
namespace {

std::optional<std::string> readSmallFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

template <typename Number>
std::optional<Number> number(std::string_view text) {
  Number value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Space-separated fields of a /proc/PID/stat record after the command name's closing ")".
// The command name may itself hold spaces and parentheses, hence the last ")".
std::optional<std::string_view> fieldAfterName(std::string_view stat, int field) {
  const auto close = stat.rfind(')');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view rest = stat.substr(close + 1);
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

std::optional<std::string> executablePath(std::int32_t pid) {
  char buffer[4096];
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer);
  if (length <= 0) return std::nullopt;
  std::string_view path(buffer, static_cast<std::size_t>(length));
  constexpr std::string_view deleted = " (deleted)";
  if (path.ends_with(deleted)) path.remove_suffix(deleted.size());
  if (path.empty()) return std::nullopt;
  return Utf8::lossy(path);
}

}  // namespace

std::string lastComponent(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::optional<HookRecord::CodexProcess> find(std::int32_t pid, const Lookup& lookup) {
  auto process = lookup(pid);
  if (!process) return std::nullopt;
  std::int32_t candidate = process->ppid;
  for (int depth = 0; depth < maxDepth; ++depth) {
    if (candidate < 2) return std::nullopt;
    auto ancestor = lookup(candidate);
    if (!ancestor) return std::nullopt;
    if (lastComponent(ancestor->path) == "codex")
      return HookRecord::CodexProcess{candidate, ancestor->start};
    candidate = ancestor->ppid;
  }
  return std::nullopt;
}

std::optional<double> bootTime() {
  const auto stat = readSmallFile("/proc/stat");
  if (!stat) return std::nullopt;
  const auto at = stat->find("\nbtime ");
  if (at == std::string::npos) return std::nullopt;
  const auto begin = at + 7;
  const auto end = stat->find('\n', begin);
  const auto value = number<long long>(std::string_view(*stat).substr(begin, end - begin));
  if (!value) return std::nullopt;
  return static_cast<double>(*value);
}

std::optional<Proc> systemLookup(std::int32_t pid, double boot) {
  if (pid <= 0) return std::nullopt;
  const auto stat = readSmallFile("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return std::nullopt;
  // The record must be the one asked for.
  const auto space = stat->find(' ');
  if (number<std::int32_t>(std::string_view(*stat).substr(0, space)) != pid) return std::nullopt;
  const auto parentField = fieldAfterName(*stat, 4);
  const auto startField = fieldAfterName(*stat, 22);
  if (!parentField || !startField) return std::nullopt;
  const auto parent = number<std::int32_t>(*parentField);
  const auto ticks = number<unsigned long long>(*startField);
  const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  if (!parent || !ticks || ticksPerSecond <= 0) return std::nullopt;
  auto path = executablePath(pid);
  if (!path) return std::nullopt;
  return Proc{*parent, std::move(*path),
              boot + static_cast<double>(*ticks) / static_cast<double>(ticksPerSecond)};
}

std::optional<Proc> systemLookup(std::int32_t pid) {
  if (pid <= 0) return std::nullopt;
  const auto boot = bootTime();
  if (!boot) return std::nullopt;
  return systemLookup(pid, *boot);
}

}  // namespace CodexAncestor
