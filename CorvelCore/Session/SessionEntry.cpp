#include "Session/SessionEntry.h"

#include <algorithm>
#include <array>

#include "Claude/Reconciler.h"
#include "Graphemes.h"
#include "Terminal/TerminalScript.h"
#include "Text/PathDisplay.h"
#include "Text/Text.h"
#include "Text/Unicode.h"

namespace {

// Names come from agents' files and from typing; shown on one line, they must not carry line
// breaks, tabs or terminal controls. Each newline scalar becomes one space, so CRLF gives two.
std::string cleanedToOneLine(std::string_view text) {
  // Printable ASCII holds no line break, tab or control, and no white space but the space.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; })) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
  }
  std::string spaced;
  spaced.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto [scalar, width] = Text::scalarAt(text, at);
    if (Text::isNewline(scalar) || scalar == U'\t') {
      spaced += ' ';
    } else {
      spaced += text.substr(at, width);
    }
    at += width;
  }
  return Text::trimmed(TerminalScript::withoutControlCharacters(spaced));
}

// The first 8 user-perceived characters, the whole id when it is shorter.
std::string idPrefix(const std::string& id) { return Graphemes::prefix(id, 8); }

}  // namespace

std::string SessionEntry::displayName() const {
  const bool placeholder =
      origin == SessionOrigin::desktop && Reconciler::isDesktopPlaceholderName(name);
  const std::string shortId = idPrefix(id);
  const auto given = [](const std::optional<std::string>& text) { return text ? &*text : nullptr; };
  const std::string* ownName = nameDerived || placeholder ? nullptr : &name;
  for (const std::string* candidate : std::array{given(customName), given(transcriptCustomTitle),
                                                 ownName, given(transcriptAITitle)}) {
    if (!candidate) continue;
    std::string cleaned = cleanedToOneLine(*candidate);
    if (cleaned.empty() || cleaned == shortId || cleaned == jobShortId) continue;
    return cleaned;
  }
  if (placeholder && !cwd.empty()) {
    return cleanedToOneLine(PathDisplay::folderName(cwd));
  }
  if (std::string cleanedName = cleanedToOneLine(name); !cleanedName.empty()) return cleanedName;
  return jobShortId.value_or(shortId);
}

std::string SessionEntry::remoteControlName() const {
  std::string dashless = withoutLeadingDashes(displayName());
  return dashless.empty() ? idPrefix(id) : dashless;
}

std::string SessionEntry::nativeId() const {
  if (provider == SessionProvider::codex && id.starts_with(codexKeyPrefix))
    return id.substr(codexKeyPrefix.size());
  return id;
}

std::optional<std::string> SessionEntry::cleanCustomName(std::string_view raw) {
  const std::string dashless = withoutLeadingDashes(cleanedToOneLine(raw));
  if (dashless.empty()) return std::nullopt;
  return Text::trimmed(Graphemes::prefix(dashless, customNameLimit));
}

// Dropping a dash and trimming again until neither applies is one skip over the leading run
// of dashes and white space, then a trim of the end.
std::string SessionEntry::withoutLeadingDashes(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const auto [scalar, width] = Text::scalarAt(text, start);
    if (scalar != U'-' && !Text::isWhiteSpace(scalar)) break;
    start += width;
  }
  return Text::trimmed(text.substr(start));
}
