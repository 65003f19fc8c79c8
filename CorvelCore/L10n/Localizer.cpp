/*
 * Picks the language once and turns Korean keys into the text to show. current runs
 * fromMainBundle, which gives choose the preferred language and a loader for the English table; a
 * table that cannot be loaded means Korean. Lookups then go through englishEntry, and a key
 * without an entry is shown as it stands.
 */
#include "L10n/Localizer.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

#include "Files/Files.h"
#include "L10n/KoreanParticle.h"
#include "L10n/PreferredLanguage.h"

namespace {

// Far above any table the program ships; a larger file is not ours.
constexpr std::size_t maxTableBytes = 16 * 1024 * 1024;

std::string joined(std::string_view context, std::string_view text) {
  std::string key(context);
  key += '|';
  key += text;
  return key;
}

// The English table's entry for the key; none for a Korean localizer.
const std::string* englishEntry(const Localizer& localizer, std::string_view key) {
  // The pointer leads into the localizer's own table and must not outlive it.
  if (localizer.isKorean()) return nullptr;
  const auto entry = localizer.table.find(key);
  return entry == localizer.table.end() ? nullptr : &entry->second;
}

}  // namespace

const Localizer& Localizer::current() {
  static std::once_flag once;
  static std::optional<Localizer> localizer;
  // Threads that arrive during the first call wait here until the localizer is set; nothing
  // reassigns it later, so the reference can be read without a lock.
  std::call_once(once, [] { localizer = fromMainBundle(); });
  return *localizer;
}

Localizer Localizer::fromMainBundle() {
  return choose(PreferredLanguage::fromEnvironment(std::getenv),
                [] { return parseStrings(englishTablePath()); });
}

Localizer Localizer::choose(std::string_view preferredLanguage,
                            const std::function<std::optional<Table>()>& readEnglishTable) {
  if (preferredLanguage.starts_with("ko")) return korean();
  auto table = readEnglishTable();
  if (!table) return korean();
  return english(std::move(*table));
}

std::optional<Localizer::Table> Localizer::parseStrings(const std::string& path) {
  const auto bytes = Files::read(FileSystem::system(), path, maxTableBytes);
  if (!bytes) return std::nullopt;
  // The false turns parse exceptions off; broken text gives a discarded value, tested next.
  const auto json = nlohmann::json::parse(*bytes, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  Table table;
  for (const auto& [key, value] : json.items()) {
    // One value of another kind rejects the whole table, so choose falls back to Korean instead of
    // showing a partly translated program.
    if (!value.is_string()) return std::nullopt;
    table.emplace(key, value.get<std::string>());
  }
  return table;
}

std::string Localizer::englishTablePath() {
  std::error_code error;
  // The link names the running binary, so the working directory does not matter.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return (executable.parent_path() / englishTableFileName).string();
}

std::string Localizer::lookup(std::string_view key) const {
  const auto* entry = englishEntry(*this, key);
  return entry ? *entry : std::string(key);
}

std::string Localizer::trcArgs(std::string_view context, std::string_view text,
                               std::span<const FormatArgument> arguments) const {
  const auto* entry = englishEntry(*this, joined(context, text));
  // Without an entry the bare text is formatted, not the joined key, so the context never reaches
  // the user.
  return Format::formatted(entry ? *entry : text, arguments);
}

std::string Localizer::trn(std::string_view key, std::int64_t count) const {
  return trnc(std::nullopt, key, count);
}

std::string Localizer::trnc(std::optional<std::string_view> context, std::string_view key,
                            std::int64_t count) const {
  const std::array<FormatArgument, 1> arguments{count};
  if (isKorean()) return Format::formatted(key, arguments);
  const std::string base = context ? joined(*context, key) : std::string(key);
  // For context "a", key "k" and count 1 the order is "a|k#one", "a|k", then "k" itself; a count
  // of 0 or 2 starts at "a|k".
  const std::string* entry = count == 1 ? englishEntry(*this, base + "#one") : nullptr;
  if (!entry) entry = englishEntry(*this, base);
  return Format::formatted(entry ? *entry : key, arguments);
}

std::string Localizer::subject(std::string_view name) const {
  return isKorean() ? KoreanParticle::subject(name) : std::string(name);
}

std::string Localizer::object(std::string_view name) const {
  return isKorean() ? KoreanParticle::object(name) : std::string(name);
}
