#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// An offered version of the app with its release notes by language code ("ko", "en").
struct UpdateInfo {
  std::string version;
  std::optional<std::map<std::string, std::string>> notes;

  // The note for exactly this language, as stored; none when it is missing or only blanks.
  std::optional<std::string> note(std::string_view language) const;

  bool operator==(const UpdateInfo&) const = default;
};
