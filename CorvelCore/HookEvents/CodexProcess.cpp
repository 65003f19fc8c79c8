#include "HookEvents/CodexProcess.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace CodexProcessJSON {
namespace {

std::optional<std::int32_t> pidOf(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(number);
}

}  // namespace

nlohmann::json encode(const CodexProcess& process) {
  return {{"pid", process.pid}, {"start", process.start}};
}

std::optional<CodexProcess> decode(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto pid = value.find("pid");
  const auto start = value.find("start");
  if (pid == value.end() || start == value.end() || !start->is_number()) return std::nullopt;
  const auto id = pidOf(*pid);
  if (!id) return std::nullopt;
  return CodexProcess{*id, start->get<double>()};
}

}  // namespace CodexProcessJSON
