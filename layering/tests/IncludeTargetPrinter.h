#pragma once

#include <ostream>

#include "IncludeTarget.h"

// Spells a target out in the tests' failures.
inline void PrintTo(const IncludeTarget& target, std::ostream* out) {
  constexpr const char* kinds[] = {"unknown", "project file", "ambiguous", "Qt header"};
  *out << kinds[static_cast<int>(target.kind)];
  for (const auto& path : target.paths) *out << " " << path;
}
