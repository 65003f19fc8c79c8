#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

// JSON that another program wrote, parsed with its nesting bounded: the helper's payloads and
// every document the app reads from outside. A document nested deeper than `maxDepth` is refused
// while it is parsed, before any of its values is built, so that no later walk, copy or dump of
// a value recurses without bound, and a pretty-printed rewrite cannot grow with depth squared.
namespace BoundedJSON {

// Levels of objects and arrays, the top-level value counting as the first.
inline constexpr int maxDepth = 64;

struct Parse {
  enum class Outcome { parsed, malformed, tooDeep };

  Outcome outcome = Outcome::malformed;
  nlohmann::json value{};  // null unless parsed
};

// One whole JSON text; never throws.
Parse parse(std::string_view bytes);

}  // namespace BoundedJSON
