/*
 * Reads optional JSON values strictly by their JSON type, and gives a fallback, nothing or an
 * empty list where the type does not fit. The readers check that a value is present before they
 * look inside it. The toJson functions write the shapes that time and vector read back, so both
 * directions must change together.
 */
#include "Settings/StoredValue.h"

#include <algorithm>
#include <cmath>

namespace StoredValue {

bool isTrue(const Stored& stored) { return flag(stored, false); }

bool flag(const Stored& stored, bool fallback) {
  if (!stored) return fallback;
  return JSONFields::boolean(*stored).value_or(fallback);
}

std::optional<std::string> text(const Stored& stored) {
  return stored ? JSONFields::string(*stored) : std::nullopt;
}

std::optional<Instant> time(const Stored& stored) {
  if (!stored) return std::nullopt;
  const auto seconds = JSONFields::number(*stored);
  if (!seconds) return std::nullopt;
  return Instant(*seconds);
}

std::optional<Vector> vector(const Stored& stored) {
  if (!stored || !stored->is_array() || stored->size() != 2) return std::nullopt;
  const auto dx = JSONFields::number((*stored)[0]);
  const auto dy = JSONFields::number((*stored)[1]);
  if (!dx || !dy) return std::nullopt;
  return Vector{*dx, *dy};
}

std::vector<std::string> texts(const Stored& stored) {
  if (!stored || !stored->is_array()) return {};
  std::vector<std::string> result;
  for (const auto& element : *stored) {
    // One element of another type discards the whole list: ["a", 1] gives {}, not {"a"}.
    if (!element.is_string()) return {};
    result.push_back(element.get<std::string>());
  }
  return sortedUnique(std::move(result));
}

std::vector<std::string> sortedUnique(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  // std::unique drops only equal neighbours, so the sort must come first: b, a, b becomes a, b, b
  // and then a, b.
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

nlohmann::json toJson(Vector vector) { return nlohmann::json::array({vector.dx, vector.dy}); }

nlohmann::json toJson(Instant time) { return time.secondsSince1970(); }

bool hasJsonForm(const nlohmann::json& value) {
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  if (value.is_structured())
    return std::all_of(value.begin(), value.end(), [](const auto& v) { return hasJsonForm(v); });
  return true;
}

}  // namespace StoredValue
