#pragma once

#include <string_view>

// Merges what Claude Code and its desktop app report into the registry's records. Its name tests
// are static and pure, so the session record's own rules can use them too.
struct Reconciler {
  // Whether the name is the desktop app's label for a local session: trimmed and lower-cased,
  // "local session" alone or followed by " (".
  static bool isDesktopPlaceholderName(std::string_view name);
};
