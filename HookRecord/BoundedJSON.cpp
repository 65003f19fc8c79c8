#include "BoundedJSON.h"

namespace BoundedJSON {

Parse parse(std::string_view bytes) {
  using Json = nlohmann::json;
  bool tooDeep = false;
  // `depth` counts the containers around the event. Refusing the first container past the limit
  // leaves it, and everything inside it, unbuilt; the flag then refuses the whole document.
  const Json::parser_callback_t bound = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (!opens || depth < maxDepth) return true;
    tooDeep = true;
    return false;
  };
  Json value = Json::parse(bytes, bound, false);
  if (tooDeep) return {Parse::Outcome::tooDeep};
  if (value.is_discarded()) return {Parse::Outcome::malformed};
  return {Parse::Outcome::parsed, std::move(value)};
}

}  // namespace BoundedJSON
