#include "Reconciler.h"

#include <string>

#include "Text/Text.h"
#include "Text/Unicode.h"

bool Reconciler::isDesktopPlaceholderName(std::string_view name) {
  const std::string label = Text::lowercased(Text::trimmed(name));
  return label == "local session" || label.starts_with("local session (");
}
