/*
 * Turns manifest bytes into a value or refuses them, and turns a value back into JSON for storage.
 * decode goes from the size cap to the JSON form and then to the members, and one bad member
 * refuses the whole manifest. Fetched answers and stored copies both pass through it, so encode
 * has to write what decode accepts.
 */
#include "Update/UpdateInfo.h"

#include "Json/JSONDocument.h"
#include "Text/Text.h"
#include "Update/SemanticVersion.h"
#include "Update/UpdateCheck.h"

namespace {

std::optional<std::string> text(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<std::map<std::string, std::string>> texts(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  std::map<std::string, std::string> out;
  for (const auto& [key, entry] : value.items()) {
    // One entry of another kind refuses the whole map: {"en": "x", "de": 1} gives none, not just
    // the "en" text.
    if (!entry.is_string()) return std::nullopt;
    out.emplace(key, entry.get<std::string>());
  }
  return out;
}

// The member read by `read`; none when it is missing or of another kind.
template <typename Read>
auto requiredMember(const nlohmann::json& object, const char* key, Read read) {
  const auto found = object.find(key);
  // decltype does not evaluate its operand, so a missing member gives an empty optional without
  // the end iterator being read.
  return found == object.end() ? decltype(read(*found)){} : read(*found);
}

// Whether the member is absent, null or of the kind `read` takes; `out` gets its value.
template <typename T, typename Read>
bool optionalMember(const nlohmann::json& object, const char* key, Read read,
                    std::optional<T>& out) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return true;
  out = read(*found);
  // Reached only for a member with a value, so an empty `out` means the wrong kind: a minimumMacOS
  // of null passes, the number 14 does not.
  return out.has_value();
}

}  // namespace

std::optional<UpdateInfo> UpdateInfo::decode(std::string_view bytes,
                                             const std::optional<UpdateSite>& site) {
  // Tested before parsing, so an oversized text costs no parse; exactly maxBytes still passes.
  if (bytes.size() > UpdateCheck::maxBytes) return std::nullopt;
  const auto object = JSONDocument::parseObject(bytes);
  if (!object) return std::nullopt;
  UpdateInfo info;
  const auto version = requiredMember(*object, "version", text);
  if (!version || !SemanticVersion::parse(*version)) return std::nullopt;
  const auto url = requiredMember(*object, "url", text);
  if (!url || !UpdateCheck::isOurSite(*url, site)) return std::nullopt;
  info.version = *version;
  info.url = *url;
  if (!optionalMember(*object, "minimumMacOS", text, info.minimumMacOS) ||
      !optionalMember(*object, "notes", texts, info.notes))
    return std::nullopt;
  return info;
}

nlohmann::json UpdateInfo::encode() const {
  nlohmann::json object{{"version", version}, {"url", url}};
  // An absent member is left out, which decode reads back as absent.
  if (minimumMacOS) object["minimumMacOS"] = *minimumMacOS;
  if (notes) object["notes"] = *notes;
  return object;
}

std::optional<std::string> UpdateInfo::note(std::string_view language) const {
  if (!notes) return std::nullopt;
  const auto found = notes->find(std::string(language));
  // Trimming only decides whether the note is blank; the text returned keeps its own spacing.
  if (found == notes->end() || Text::trimmed(found->second).empty()) return std::nullopt;
  return found->second;
}
