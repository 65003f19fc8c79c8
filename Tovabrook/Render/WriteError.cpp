/*
 * Formats an error as its kind followed by its quoted text.
 */
#include "Render/WriteError.h"

namespace Marketing {

std::string WriteError::description() const {
  return std::string(kind == Kind::render ? "render" : "write") + "(\"" + text + "\")";
}

}  // namespace Marketing
