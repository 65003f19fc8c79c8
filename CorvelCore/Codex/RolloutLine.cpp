/*
 * Turns a single rollout line into a task event, a timestamp or a reviewer flag, keeping no state
 * between calls. Each public function parses the line as a JSON object, collects the members it
 * needs through the optional readers, and only then judges their values. A needed member of the
 * wrong JSON type therefore rejects the line before its "type" is compared.
 */
#include "Codex/RolloutLine.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Json/JSONDocument.h"
#include "Time/ISO8601.h"

namespace RolloutLine {
namespace {

using nlohmann::json;

// A member that is present and not null.
const json* member(const json& object, std::string_view key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  // The pointer leads into `object`, so the parsed document must outlive every use of it.
  return &*found;
}

// Whether the member is absent or a string; the string, when there is one, goes to `text`.
bool optionalText(const json& object, std::string_view key, std::optional<std::string>* text) {
  // An absent member leaves `text` untouched and still succeeds, so callers tell "absent" (true,
  // empty optional) from "wrong type" (false).
  const json* value = member(object, key);
  if (!value) return true;
  if (!value->is_string()) return false;
  *text = value->get<std::string>();
  return true;
}

// Whether the member is absent or an object; the object, when there is one, goes to `object`.
bool optionalObject(const json& parent, std::string_view key, const json** object) {
  const json* value = member(parent, key);
  if (!value) return true;
  if (!value->is_object()) return false;
  *object = value;
  return true;
}

std::optional<Instant> instantOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return ISO8601::internetDateTime(*text);
}

}  // namespace

std::optional<Task> task(std::string_view line) {
  const auto object = JSONDocument::parseObject(line);
  if (!object) return std::nullopt;
  std::optional<std::string> type, stamp, payloadType;
  const json* payload = nullptr;
  if (!optionalText(*object, "type", &type) || !optionalText(*object, "timestamp", &stamp) ||
      !optionalObject(*object, "payload", &payload))
    return std::nullopt;
  if (payload && !optionalText(*payload, "type", &payloadType)) return std::nullopt;
  // An empty optional is unequal to any text, so a line without a "type" is turned away here too.
  // `payloadType` needs its own test because it is dereferenced below.
  if (type != "event_msg" || !payloadType) return std::nullopt;
  if (*payloadType != "task_started" && *payloadType != "task_complete" &&
      *payloadType != "turn_aborted")
    return std::nullopt;
  const auto at = instantOf(stamp);
  if (!at) return std::nullopt;
  return Task{.running = *payloadType == "task_started", .at = *at};
}

std::optional<Instant> timestamp(std::string_view line) {
  const auto object = JSONDocument::parseObject(line);
  if (!object) return std::nullopt;
  std::optional<std::string> stamp;
  if (!optionalText(*object, "timestamp", &stamp)) return std::nullopt;
  return instantOf(stamp);
}

std::optional<bool> autoReview(std::string_view line) {
  const auto object = JSONDocument::parseObject(line);
  if (!object) return std::nullopt;
  std::optional<std::string> type, reviewer;
  const json* payload = nullptr;
  if (!optionalText(*object, "type", &type) || !optionalObject(*object, "payload", &payload))
    return std::nullopt;
  if (payload && !optionalText(*payload, "approvals_reviewer", &reviewer)) return std::nullopt;
  if (type != "turn_context") return std::nullopt;
  // With `reviewer` empty the comparison is false, so {"type":"turn_context"} gives false rather
  // than nothing.
  return reviewer == "auto_review";
}

}  // namespace RolloutLine
