#pragma once

#include <string>

// One `#include` line of a source: the name between its quotes or angle brackets.
struct IncludeDirective {
  int line = 0;  // 1 for the first
  std::string name;
  bool angled = false;  // <name> rather than "name"

  bool operator==(const IncludeDirective&) const = default;
};
