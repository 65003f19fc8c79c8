#pragma once

#include <string>
#include <string_view>

// Text rules for what goes into a terminal or a shell command line.
namespace TerminalScript {

// Scalars U+0000–U+001F and U+007F–U+009F.
bool hasControlCharacters(std::string_view text);
std::string withoutControlCharacters(std::string_view text);

// The text as one POSIX shell word: single-quoted, with ' and \ spliced in double quotes.
std::string shellQuote(std::string_view text);

}  // namespace TerminalScript
