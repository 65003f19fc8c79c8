#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "L10n/Format.h"
#include "L10n/FormatArgument.h"
#include "Text/EnumText.h"

// The user's language and, for English, the table from Korean texts to English ones. The
// Korean text is the key; a key may carry a context ("serious|완료") or a count form ("…#one").
struct Localizer {
  enum class Language { korean, english };
  using Table = std::map<std::string, std::string, std::less<>>;

  Language language = Language::korean;
  Table table;

  static Localizer korean() { return {}; }
  static Localizer english(Table table) { return {Language::english, std::move(table)}; }

  // The process-wide localizer, chosen on first use and never changed.
  static const Localizer& current();

  // The localizer for the user's preferred language and this program's English table.
  static Localizer fromMainBundle();

  // Korean for a language that begins with "ko", without reading the table. Otherwise English
  // when the table can be read, Korean when it cannot.
  static Localizer choose(std::string_view preferredLanguage,
                          const std::function<std::optional<Table>()>& readEnglishTable);

  // The file's JSON object of strings; nothing when it cannot be read, is not JSON, is not an
  // object or holds a value that is not a string.
  static std::optional<Table> parseStrings(const std::string& path);

  // Where the build puts the English table: beside the running executable.
  static std::string englishTablePath();
  static constexpr std::string_view englishTableFileName = "Localizable.en.json";

  bool isKorean() const { return language == Language::korean; }
  bool has(std::string_view key) const { return table.contains(key); }

  // The English entry for the key, else the key. Never formats.
  std::string lookup(std::string_view key) const;

  // The looked-up text, formatted when there are arguments.
  template <typename... Arguments>
  std::string tr(std::string_view key, const Arguments&... arguments) const {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return Format::formatted(lookup(key), list);
  }

  // In English only the entry "context|text" counts, never the plain entry for the text.
  template <typename... Arguments>
  std::string trc(std::string_view context, std::string_view text,
                  const Arguments&... arguments) const {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return trcArgs(context, text, list);
  }
  std::string trcArgs(std::string_view context, std::string_view text,
                      std::span<const FormatArgument> arguments) const;

  // A counted text, always formatted with the count. English prefers "…#one" for a count of 1.
  std::string trn(std::string_view key, std::int64_t count) const;
  std::string trnc(std::optional<std::string_view> context, std::string_view key,
                   std::int64_t count) const;

  // The name with its Korean particle in Korean; the name alone in English.
  std::string subject(std::string_view name) const;
  std::string object(std::string_view name) const;

  bool operator==(const Localizer&) const = default;
};

template <>
struct EnumText<Localizer::Language> {
  static constexpr std::array names{
      std::pair{Localizer::Language::korean, std::string_view("ko")},
      std::pair{Localizer::Language::english, std::string_view("en")}};
};
