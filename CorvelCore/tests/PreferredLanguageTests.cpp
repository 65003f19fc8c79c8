/*
 * Pins which locale variable decides the preferred language, using a map in place of the real
 * environment. LANGUAGE is consulted first, then LC_ALL, LC_MESSAGES and LANG, and ko is the
 * answer when none names a language.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "L10n/PreferredLanguage.h"

namespace {

using Variables = std::map<std::string, std::string>;

std::string preferred(const Variables& variables) {
  return PreferredLanguage::fromEnvironment([&](const char* name) -> const char* {
    const auto found = variables.find(name);
    // An unset variable is a null pointer, as with getenv, and so stays distinct from one set to
    // an empty string.
    return found == variables.end() ? nullptr : found->second.c_str();
  });
}

TEST(PreferredLanguage, FirstLocaleVariableThatNamesALanguage) {
  // "fr:en" gives its first entry, fr. ":en" starts with an empty entry, so LANGUAGE is passed
  // over and LANG gives ja_JP. C, POSIX and C.UTF-8 name no language.
  const std::vector<std::pair<Variables, std::string>> cases = {
      {{}, "ko"},
      {{{"LANG", "en_US.UTF-8"}}, "en_US.UTF-8"},
      {{{"LANGUAGE", "fr:en"}, {"LANG", "ko_KR.UTF-8"}}, "fr"},
      {{{"LANGUAGE", ""}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ko_KR"}}, "de_DE.UTF-8"},
      {{{"LANGUAGE", ":en"}, {"LANG", "ja_JP"}}, "ja_JP"},
      {{{"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "en_US"}}, "ko_KR.UTF-8"},
      {{{"LC_ALL", "C"}, {"LC_MESSAGES", "POSIX"}, {"LANG", "C.UTF-8"}}, "ko"},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "en_GB"}}, "en_GB"},
      {{{"LANGUAGE", "C"}, {"LANG", "cy_GB"}}, "cy_GB"},
  };
  for (const auto& [variables, want] : cases) {
    std::string shown;
    for (const auto& [name, value] : variables) shown += name + "=" + value + " ";
    EXPECT_EQ(preferred(variables), want) << shown;
  }
}

}  // namespace
