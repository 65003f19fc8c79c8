#include "Hooks/CodexHookHash.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <openssl/evp.h>

#include "Hooks/CodexHookTrust.h"

namespace CodexHookHash {
namespace {

using nlohmann::json;

// The events whose groups Codex filters by a matcher; for the others it drops the matcher.
constexpr std::array<std::string_view, 9> matcherEvents{
    "PreToolUse",   "PermissionRequest", "PostToolUse",   "PreCompact",  "PostCompact",
    "SessionStart", "SessionEnd",        "SubagentStart", "SubagentStop"};

constexpr std::uint64_t defaultTimeout = 600;
// Codex keeps the handlers of these events short: 1 s unless given, never more than 3 s.
constexpr std::uint64_t shortDefaultTimeout = 1;
constexpr std::uint64_t shortMaxTimeout = 3;

bool isShortLived(std::string_view event) { return event == "SessionEnd" || event == "Interrupt"; }

const json* member(const json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(name);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

const json* element(const json* array, std::size_t index) {
  if (!array || !array->is_array() || index >= array->size()) return nullptr;
  return &(*array)[index];
}

std::optional<json> handlerForm(std::string_view event, const json& handler) {
  const json* type = member(handler, "type");
  const json* command = member(handler, "command");
  if (!type || *type != "command" || !command || !command->is_string()) return std::nullopt;

  std::uint64_t timeout = isShortLived(event) ? shortDefaultTimeout : defaultTimeout;
  if (const json* given = member(handler, "timeout")) {
    // A whole number of seconds, as Codex reads it.
    if (!given->is_number_integer()) return std::nullopt;
    if (!given->is_number_unsigned() && given->get<std::int64_t>() < 0) return std::nullopt;
    timeout = given->get<std::uint64_t>();
  }
  timeout = std::max<std::uint64_t>(timeout, 1);
  if (isShortLived(event)) timeout = std::min(timeout, shortMaxTimeout);

  bool async = false;
  if (const json* given = member(handler, "async")) {
    if (!given->is_boolean()) return std::nullopt;
    async = given->get<bool>();
  }

  json form = {{"type", "command"}, {"command", *command}, {"timeout", timeout}, {"async", async}};
  if (const json* message = member(handler, "statusMessage")) {
    if (!message->is_string()) return std::nullopt;
    form["statusMessage"] = *message;
  }
  if (const json* onFailure = member(handler, "onFailure")) form["onFailure"] = *onFailure;
  return form;
}

}  // namespace

std::optional<std::string> canonicalForm(std::string_view event, const json& group,
                                         const json& handler) {
  const auto label = CodexHookTrust::eventLabel(event);
  auto handlerObject = handlerForm(event, handler);
  if (!label || !handlerObject) return std::nullopt;
  json form = {{"event_name", *label}, {"hooks", json::array({std::move(*handlerObject)})}};
  if (const json* matcher = member(group, "matcher")) {
    if (!matcher->is_string()) return std::nullopt;
    if (std::find(matcherEvents.begin(), matcherEvents.end(), event) != matcherEvents.end())
      form["matcher"] = *matcher;
  }
  // nlohmann keeps object members sorted by key and, without ensure_ascii, escapes exactly what
  // Codex's writer does: '"', '\', \b \f \n \r \t, and \u00xx in lower-case hex for the rest
  // below U+0020; U+007F and everything above stay raw.
  try {
    return form.dump(-1, ' ', false, json::error_handler_t::strict);
  } catch (const json::type_error&) {
    return std::nullopt;
  }
}

std::optional<std::string> digest(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> hash{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), hash.data(), &length, EVP_sha256(), nullptr) != 1)
    return std::nullopt;
  constexpr std::string_view hex = "0123456789abcdef";
  std::string text = "sha256:";
  for (unsigned int i = 0; i < length; ++i) {
    text += hex[hash[i] >> 4];
    text += hex[hash[i] & 0x0f];
  }
  return text;
}

std::optional<std::string> of(const json& root, std::string_view event, HookPosition position) {
  const json* hooks = member(root, "hooks");
  const json* groups = hooks ? member(*hooks, std::string(event).c_str()) : nullptr;
  const json* group = element(groups, position.group);
  const json* handler = group ? element(member(*group, "hooks"), position.handler) : nullptr;
  if (!handler) return std::nullopt;
  const auto form = canonicalForm(event, *group, *handler);
  if (!form) return std::nullopt;
  return digest(*form);
}

}  // namespace CodexHookHash
