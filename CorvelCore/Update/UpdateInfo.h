#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Update/UpdateSite.h"

// The update host's manifest of the newest version: its version text, the oldest operating
// system it runs on, its download page and its release notes by language code ("ko", "en").
struct UpdateInfo {
  std::string version;
  std::optional<std::string> minimumMacOS;
  std::string url;  // the text as received
  std::optional<std::map<std::string, std::string>> notes;

  // The vetted manifest of an answer or of the stored copy: at most UpdateCheck::maxBytes, a
  // JSON object whose "version" parses, whose "url" is an absolute URL on `site`, whose
  // "minimumMacOS" is absent, null or a text and whose "notes" are absent, null or an object of
  // texts. Other keys are ignored; any mismatch gives none.
  static std::optional<UpdateInfo> decode(std::string_view bytes,
                                          const std::optional<UpdateSite>& site);
  // The four keys, an absent optional left out.
  nlohmann::json encode() const;

  // The note for exactly this language, as stored; none when it is missing or only blanks.
  std::optional<std::string> note(std::string_view language) const;

  bool operator==(const UpdateInfo&) const = default;
};
