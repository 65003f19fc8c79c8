#include "Scene/SceneRanges.h"

#include "Json/JSONFields.h"
#include "Json/JSONObjectReader.h"

nlohmann::json toJson(const SceneRanges& ranges) {
  return {{"meadowStart", ranges.meadowStart},
          {"sunsetStart", ranges.sunsetStart},
          {"nightStart", ranges.nightStart}};
}

std::optional<SceneRanges> sceneRangesFromJson(const nlohmann::json& value) {
  JSONObjectReader read(value);
  const SceneRanges defaults;
  const SceneRanges ranges{
      .meadowStart = read.strict("meadowStart", JSONFields::exactInteger, defaults.meadowStart),
      .sunsetStart = read.strict("sunsetStart", JSONFields::exactInteger, defaults.sunsetStart),
      .nightStart = read.strict("nightStart", JSONFields::exactInteger, defaults.nightStart)};
  if (read.failed()) return std::nullopt;
  return ranges;
}
