#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text rules for what goes into a terminal or a shell command line, and the scripts that drive
// the terminal apps. Pure: nothing here runs a script or touches the disk.
namespace TerminalScript {

// Seconds a script that runs a command may take.
inline constexpr int timeoutSeconds = 20;

// Scalars U+0000–U+001F and U+007F–U+009F.
bool hasControlCharacters(std::string_view text);
std::string withoutControlCharacters(std::string_view text);

// The text as one POSIX shell word: single-quoted, with ' and \ spliced in double quotes.
std::string shellQuote(std::string_view text);

// The text as an AppleScript string literal: only " and \ are escaped.
std::string appleScriptLiteral(std::string_view text);

// The script inside a time-out block, after which an unanswered Apple event fails.
std::string timed(std::string_view script, int seconds);

// Scripts that make Terminal or iTerm2 run the command in the folder.
std::string source(std::string_view command, std::string_view cwd);
std::string itermSource(std::string_view command, std::string_view cwd);

// An executable shell file that runs the command in the folder.
std::string commandFile(std::string_view command, std::string_view cwd);

// A script that selects the tab of Terminal or iTerm2 (by bundle id) whose tty is `tty`, and
// answers whether it found one; none for another app or a tty that is not a terminal device.
std::optional<std::string> focusSource(std::string_view bundleID, std::string_view tty);

}  // namespace TerminalScript
