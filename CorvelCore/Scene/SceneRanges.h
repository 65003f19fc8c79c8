#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

// The hours of the day at which each background scene begins. Stored hours are used as they
// are, without a range test; the scene rule copes with hours outside 0 to 23.
struct SceneRanges {
  static constexpr std::string_view defaultsKey = "sceneRanges";

  std::int64_t meadowStart = 7;
  std::int64_t sunsetStart = 17;
  std::int64_t nightStart = 21;

  bool operator==(const SceneRanges&) const = default;
};

// {"meadowStart":…,"nightStart":…,"sunsetStart":…}, always all three.
nlohmann::json toJson(const SceneRanges& ranges);

// A missing or null hour takes its default. An hour that is not an integer (a text, a Boolean,
// 18.5) fails the whole value, as does a value that is not an object; 18.0 reads as 18.
std::optional<SceneRanges> sceneRangesFromJson(const nlohmann::json& value);
