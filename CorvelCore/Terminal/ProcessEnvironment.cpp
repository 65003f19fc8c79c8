#include "Terminal/ProcessEnvironment.h"

#include <cstdint>
#include <cstring>

#include "Utf8.h"

namespace ProcessEnvironment {
namespace {

// The position after the zero-terminated string at `at` (the end when it has no terminator).
std::size_t afterString(std::string_view bytes, std::size_t at) {
  const std::size_t end = bytes.find('\0', at);
  return end == std::string_view::npos ? bytes.size() : end + 1;
}

}  // namespace

// Up to the end or the first empty string. The first "=" splits name from value; a string
// without one is no entry; a later name replaces an earlier one.
Variables parseEnviron(std::string_view environ) {
  Variables variables;
  for (std::size_t at = 0; at < environ.size();) {
    std::size_t end = environ.find('\0', at);
    if (end == std::string_view::npos) end = environ.size();
    if (end == at) break;
    const std::string entry = Utf8::lossy(environ.substr(at, end - at));
    if (const std::size_t equals = entry.find('='); equals != std::string::npos)
      variables.insert_or_assign(entry.substr(0, equals), entry.substr(equals + 1));
    at = end + 1;
  }
  return variables;
}

Variables parse(std::string_view procargs) {
  if (procargs.size() < 5) return {};
  std::uint32_t count = 0;
  std::memcpy(&count, procargs.data(), sizeof count);
  std::size_t at = afterString(procargs, sizeof count);
  while (at < procargs.size() && procargs[at] == '\0') ++at;
  for (std::uint32_t skipped = 0; skipped < count; ++skipped) {
    if (at >= procargs.size()) return {};
    at = afterString(procargs, at);
  }
  return parseEnviron(procargs.substr(at));
}

}  // namespace ProcessEnvironment
