#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "IncludeDirective.h"
#include "IncludeTarget.h"
#include "QtHeaders.h"

// Resolves includes as the compiler does for the including file's target: a quoted name first
// beside the including file, then in each root the target sees, then in Qt. A name that only a
// root out of the target's sight has still resolves to that root's file, so that the rules can
// name the root it reaches for.
class IncludeResolver {
 public:
  // `projectFiles`: every file under the four roots, relative to the repository.
  IncludeResolver(std::set<std::string, std::less<>> projectFiles, QtHeaders qt);

  // `includingFile` relative to the repository.
  IncludeTarget resolve(std::string_view includingFile, const IncludeDirective& include) const;

 private:
  std::set<std::string, std::less<>> projectFiles_;
  QtHeaders qt_;
};
