/*
 * Judges an id by its characters alone, before it becomes part of a path.
 */
#include "Claude/SafeSessionID.h"

#include "Terminal/TerminalScript.h"

namespace SafeSessionID {

bool buildsPath(std::string_view id) {
  return !id.empty() && id.find('/') == std::string_view::npos &&
         !TerminalScript::hasControlCharacters(id);
}

}  // namespace SafeSessionID
