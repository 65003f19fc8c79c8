#include "Breach.h"

std::string Breach::describe() const {
  if (line == 0) return path + ": " + reason;
  return path + ":" + std::to_string(line) + ": includes \"" + include + "\" (" + reason + ")";
}
