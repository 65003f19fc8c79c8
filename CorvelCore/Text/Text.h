#pragma once

#include <string>
#include <string_view>

// Unicode-aware text rules over UTF-8. "White space" is Unicode's White_Space set, not isspace.
namespace Text {

bool isWhiteSpace(char32_t scalar);
// U+000A–U+000D, U+0085, U+2028, U+2029.
bool isNewline(char32_t scalar);

// The text without leading and trailing white space and newlines.
std::string trimmed(std::string_view text);

// The first piece between newlines that is not empty; empty when there is none.
std::string_view firstNonEmptyLine(std::string_view text);

// The text without leading and trailing space separators (Unicode's Zs) and tabs; line breaks
// stay.
std::string trimmedInlineSpace(std::string_view text);

// The text without leading and trailing ASCII spaces and tabs.
std::string_view trimmedSpacesAndTabs(std::string_view text);

}  // namespace Text
