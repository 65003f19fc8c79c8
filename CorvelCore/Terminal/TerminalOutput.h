#pragma once

#include <string>
#include <string_view>

// Text rules for what a program wrote to a terminal.
namespace TerminalOutput {

// The text without the control sequences terminals use for colour and cursor movement:
// ESC "[" then digits, ";" or "?", then one ASCII letter.
std::string withoutControlSequences(std::string_view text);

// Terminal output as plain text: no control sequences, no control characters but tab and line
// feed (so no carriage returns), trimmed of white space and newlines.
std::string plainText(std::string_view text);

}  // namespace TerminalOutput
