#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "Characters/CharacterID.h"
#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"

namespace {

constexpr std::array contexts{"serious", "elapsed", "menu", "serious-menu", "meter", "welcome"};

// The table shipped beside this test binary by the build, found as the program finds it.
std::optional<Localizer::Table> shippedTable() {
  return Localizer::parseStrings(Localizer::englishTablePath());
}

// The Korean text a key translates: without its context and its count form.
std::string koreanText(std::string key) {
  for (const std::string context : contexts)
    if (key.starts_with(context + "|")) key.erase(0, context.size() + 1);
  if (key.ends_with("#one")) key.erase(key.size() - 4);
  return key;
}

// Each placeholder's argument number and whether it takes texts ('@') or only integers ('d').
std::map<int, char> placeholders(const std::string& text) {
  static const std::regex placeholder(R"(%%|%(?:([0-9]+)\$)?(?:(@)|0?[0-9]*l{0,2}d))");
  std::map<int, char> found;
  int next = 1;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
    if ((*it)[0] == "%%") continue;
    const int position = (*it)[1].matched ? std::stoi((*it)[1]) : next++;
    found[position] = (*it)[2].matched ? '@' : 'd';
  }
  return found;
}

TEST(EnglishTable, IsShippedAndHoldsTheNicknamesAndThemeTitles) {
  const auto table = shippedTable();
  ASSERT_TRUE(table) << Localizer::englishTablePath();
  const Localizer english = Localizer::english(*table);
  for (const CharacterID character : CharacterID::drawn()) {
    EXPECT_TRUE(english.has(character.koreanName())) << character.koreanName();
    EXPECT_NE(character.displayName(english), character.koreanName());
  }
  EXPECT_EQ(AppTheme(AppTheme::dessert).title(english), "Dessert");
  EXPECT_EQ(AppTheme(AppTheme::serious).title(english), "Serious");
}

TEST(EnglishTable, EveryEntryKeepsThePlaceholdersOfItsKey) {
  const auto table = shippedTable();
  ASSERT_TRUE(table) << Localizer::englishTablePath();
  for (const auto& [key, value] : *table) {
    EXPECT_FALSE(value.empty()) << key;
    if (key.find('|') != std::string::npos) {
      EXPECT_TRUE(std::any_of(contexts.begin(), contexts.end(),
                              [&](std::string context) { return key.starts_with(context + "|"); }))
          << "unknown context in " << key;
    }
    const auto wanted = placeholders(koreanText(key));
    const auto given = placeholders(value);
    if (key.ends_with("#one")) {
      // A singular may spell its number out, but uses no argument its key lacks.
      for (const auto& [position, kind] : given) {
        const auto found = wanted.find(position);
        EXPECT_TRUE(found != wanted.end() && found->second == kind) << key << " -> " << value;
      }
    } else {
      EXPECT_EQ(given, wanted) << key << " -> " << value;
    }
  }
}

}  // namespace
