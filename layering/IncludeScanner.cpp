/*
 * Finds include lines by judging each line of the text by itself. Nothing is preprocessed, so an
 * include in an #if branch that is not taken is listed too.
 */
#include "IncludeScanner.h"

#include <optional>
#include <utility>

namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view skipBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(blanks);
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::optional<IncludeDirective> directiveOf(std::string_view line, int lineNumber) {
  line = skipBlanks(line);
  if (!line.starts_with('#')) return std::nullopt;
  line = skipBlanks(line.substr(1));
  constexpr std::string_view keyword = "include";
  if (!line.starts_with(keyword)) return std::nullopt;
  line = skipBlanks(line.substr(keyword.size()));
  if (line.empty()) return std::nullopt;
  const char opening = line.front();
  // This also turns away "include_next <a.h>", which has "_next" here, and an include through a
  // macro.
  if (opening != '"' && opening != '<') return std::nullopt;
  const char closing = opening == '"' ? '"' : '>';
  const std::size_t end = line.find(closing, 1);
  // The search starts after the opening mark; an end at 1 means an empty name.
  if (end == std::string_view::npos || end == 1) return std::nullopt;
  return IncludeDirective{lineNumber, std::string(line.substr(1, end - 1)), opening == '<'};
}

}  // namespace

namespace IncludeScanner {

std::vector<IncludeDirective> scan(std::string_view source) {
  std::vector<IncludeDirective> directives;
  for (int lineNumber = 1;; ++lineNumber) {
    const std::size_t end = source.find('\n');
    if (auto directive = directiveOf(source.substr(0, end), lineNumber))
      directives.push_back(std::move(*directive));
    // Tested after the line is scanned, so a last line without a newline still counts.
    if (end == std::string_view::npos) return directives;
    source.remove_prefix(end + 1);
  }
}

}  // namespace IncludeScanner
