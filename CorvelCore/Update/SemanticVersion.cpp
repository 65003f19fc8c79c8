/*
 * Reads a version text into numbers and an optional pre-release, and orders two such values.
 * Parsing cuts the text at the first dash before it splits the core at dots, so later dots and
 * dashes stay in the pre-release. Both comparisons read the numbers through one accessor that
 * gives zero past the end, so lists of different lengths need no resizing. The pre-release counts
 * only once the numbers tie.
 */
#include "Update/SemanticVersion.h"

#include <algorithm>
#include <charconv>

#include "Text/Text.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::int64_t> piece(std::string_view text) {
  // The digit test comes first because from_chars would take a leading minus; digits past the
  // 64-bit range, such as 9223372036854775808, then fail through its error code.
  if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::int64_t at(const std::vector<std::int64_t>& parts, std::size_t index) {
  return index < parts.size() ? parts[index] : 0;
}

// The digit run that starts at `from`, without its leading zeros; `from` moves past it.
std::string_view digitRun(std::string_view text, std::size_t& from) {
  const std::size_t start = from;
  while (from < text.size() && isDigit(text[from])) ++from;
  std::string_view run = text.substr(start, from - start);
  // For a run of zeros the search gives npos, which min turns into the run's size: "000" becomes
  // empty, like "0", while "007" becomes "7".
  run.remove_prefix(std::min(run.find_first_not_of('0'), run.size()));
  return run;
}

// Digit runs by their value, compared as texts so that no length overflows; other bytes one by
// one, which for UTF-8 is code point order.
bool preReleaseBefore(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      const std::string_view left = digitRun(a, i);
      const std::string_view right = digitRun(b, j);
      // Without leading zeros the longer run is the larger number: rc9 against rc10 compares sizes
      // 1 and 2, so rc9 comes first.
      if (left.size() != right.size()) return left.size() < right.size();
      if (left != right) return left < right;
      continue;
    }
    const auto left = static_cast<unsigned char>(a[i]);
    const auto right = static_cast<unsigned char>(b[j]);
    if (left != right) return left < right;
    ++i;
    ++j;
  }
  // One text has run out: beta comes before beta1, and two texts that end together are not less.
  return i == a.size() && j < b.size();
}

}  // namespace

std::optional<SemanticVersion> SemanticVersion::parse(std::string_view text) {
  const std::string trimmed = Text::trimmedInlineSpace(text);
  std::string_view rest = trimmed;
  if (rest.starts_with('v') || rest.starts_with('V')) rest.remove_prefix(1);
  SemanticVersion version;
  if (const std::size_t dash = rest.find('-'); dash != std::string_view::npos) {
    if (dash + 1 < rest.size()) version.preRelease = std::string(rest.substr(dash + 1));
    rest = rest.substr(0, dash);
  }
  for (;;) {
    const std::size_t dot = rest.find('.');
    // When no dot is left, the npos length takes the whole rest; "1..2" and "1." give an empty
    // piece and are refused.
    const auto number = piece(rest.substr(0, dot));
    if (!number) return std::nullopt;
    version.parts.push_back(*number);
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  return version;
}

bool SemanticVersion::operator==(const SemanticVersion& other) const {
  for (std::size_t i = 0; i < std::max(parts.size(), other.parts.size()); ++i)
    if (at(parts, i) != at(other.parts, i)) return false;
  return preRelease == other.preRelease;
}

bool SemanticVersion::operator<(const SemanticVersion& other) const {
  for (std::size_t i = 0; i < std::max(parts.size(), other.parts.size()); ++i)
    if (at(parts, i) != at(other.parts, i)) return at(parts, i) < at(other.parts, i);
  if (!preRelease) return false;
  if (!other.preRelease) return true;
  return preReleaseBefore(*preRelease, *other.preRelease);
}
