#include "Update/UpdateInfo.h"

#include "Text/Text.h"

std::optional<std::string> UpdateInfo::note(std::string_view language) const {
  if (!notes) return std::nullopt;
  const auto found = notes->find(std::string(language));
  if (found == notes->end() || Text::trimmed(found->second).empty()) return std::nullopt;
  return found->second;
}
