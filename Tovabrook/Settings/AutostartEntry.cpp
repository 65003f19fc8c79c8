/*
 * Composes and reads the text of a desktop autostart entry, without touching the disk itself. The
 * program path is escaped, placed in a complete entry, and a refused path yields no entry.
 */
#include "Settings/AutostartEntry.h"

#include "Terminal/TerminalScript.h"

namespace AutostartEntry {
namespace {

constexpr std::string_view group = "[Desktop Entry]";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

// Escapes twice, in this order: first for the quoted argument, then for the value, where
// backslashes and percent signs are doubled. So a$b becomes "a\$b" and then "a\\$b".
std::optional<std::string> execValue(std::string_view program) {
  if (TerminalScript::hasControlCharacters(program)) return std::nullopt;
  std::string quoted = "\"";
  for (const char c : program) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (const char c : quoted) {
    if (c == '\\')
      value += "\\\\";
    else if (c == '%')
      value += "%%";
    else
      value += c;
  }
  return value;
}

std::optional<std::string> text(std::string_view program) {
  const auto exec = execValue(program);
  if (!exec) return std::nullopt;
  return std::string(group) + "\nType=Application\nName=Tovabrook\nExec=" + *exec +
         "\nX-GNOME-Autostart-enabled=true\n";
}

// Only an explicit switch-off in the main group gives false, so empty text counts as enabled.
bool enabled(std::string_view entry) {
  bool inGroup = false;
  while (!entry.empty()) {
    const auto end = entry.find('\n');
    const std::string_view line = trimmed(entry.substr(0, end));
    // A last line without a newline uses up the rest; npos + 1 would wrap to 0 and the loop would
    // never end.
    entry.remove_prefix(end == std::string_view::npos ? entry.size() : end + 1);
    if (line.starts_with('[')) {
      inGroup = line == group;
      continue;
    }
    const auto equals = line.find('=');
    if (!inGroup || equals == std::string_view::npos) continue;
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    if ((key == "Hidden" && value == "true") ||
        (key == "X-GNOME-Autostart-enabled" && value == "false"))
      return false;
  }
  return true;
}

}  // namespace AutostartEntry
