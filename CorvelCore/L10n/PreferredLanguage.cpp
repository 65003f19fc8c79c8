/*
 * Asks the given lookup for one variable after another and returns the first value that names a
 * real language.
 */
#include "L10n/PreferredLanguage.h"

#include <array>
#include <string_view>

namespace PreferredLanguage {
namespace {

bool namesALanguage(std::string_view locale) {
  return !locale.empty() && locale != "C" && locale != "POSIX" && !locale.starts_with("C.");
}

}  // namespace

std::string fromEnvironment(const Environment& environment) {
  constexpr std::array names{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  for (const char* name : names) {
    const char* value = environment(name);
    if (!value) continue;
    std::string_view locale(value);
    // LANGUAGE may hold a list: "de:en" is cut to "de", and without a colon the whole value stays.
    if (std::string_view(name) == "LANGUAGE") locale = locale.substr(0, locale.find(':'));
    if (namesALanguage(locale)) return std::string(locale);
  }
  return "ko";
}

}  // namespace PreferredLanguage
