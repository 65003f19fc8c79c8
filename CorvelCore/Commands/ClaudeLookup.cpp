/*
 * Runs the marker command in a login shell and reads the executable and PATH out of what it
 * prints. The `claude` marker decides between the shell's answer and the fallback under the home
 * folder, while PATH is passed on in both cases. A shell that fails or times out counts as empty
 * output, so the result still has a path.
 */
#include "Commands/ClaudeLookup.h"

#include <vector>

#include "Commands/LoginShell.h"
#include "SupportFolder.h"
#include "Text/Text.h"
#include "Text/Unicode.h"

namespace ClaudeLookup {
namespace {

// The non-empty lines, split at every newline scalar (LF, CR, CRLF, VT, FF, NEL, LS, PS).
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t begin = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [scalar, width] = Text::scalarAt(text, at);
    if (Text::isNewline(scalar)) {
      // In "a\r\nb" the CR ends "a" and moves `begin` to 2; the LF, also at 2, then finds nothing
      // to add.
      if (at > begin) result.push_back(text.substr(begin, at - begin));
      begin = at + width;
    }
    at += width;
  }
  if (text.size() > begin) result.push_back(text.substr(begin));
  return result;
}

}  // namespace

Markers parseLookup(std::string_view output) {
  Markers markers;
  for (const std::string_view line : lines(output)) {
    if (line.starts_with(claudeMarker)) {
      const std::string_view value = Text::trimmedSpacesAndTabs(line.substr(claudeMarker.size()));
      // An unusable later value clears an earlier good one: "/opt/claude" followed by "claude"
      // ends as none.
      markers.claude = value.starts_with('/') ? std::optional(std::string(value)) : std::nullopt;
    } else if (line.starts_with(pathMarker)) {
      const std::string_view value = line.substr(pathMarker.size());
      markers.path = value.find('/') != std::string_view::npos ? std::optional(std::string(value))
                                                               : std::nullopt;
    }
  }
  return markers;
}

std::string fallbackPath(const std::string& home) { return home + "/.local/bin/claude"; }

CommandLookup findClaude(const std::string& shell, const std::string& home) {
  const auto output =
      LoginShell::loginShellOutput(shell, {"-lc", std::string(markerCommand)}, timeout);
  Markers markers = parseLookup(output.value_or(""));
  if (markers.claude) return {*markers.claude, true, std::move(markers.path)};
  return {fallbackPath(home), false, std::move(markers.path)};
}

CommandLookup findClaude() {
  return findClaude(LoginShell::loginShell(), SupportFolder::passwdHome().value_or(""));
}

}  // namespace ClaudeLookup
