#pragma once

#include <string>
#include <vector>

// The file an include names, once resolved.
struct IncludeTarget {
  enum class Kind {
    unknown,      // neither a file of the tree nor of Qt: generated, system or test-support headers
    projectFile,  // `paths` holds the one file, relative to the repository
    ambiguous,    // `paths` holds the file of each root the includer sees that has the name
    qtHeader,     // `paths` holds Qt's files of that name, relative to its include root
  };

  Kind kind = Kind::unknown;
  std::vector<std::string> paths;

  bool operator==(const IncludeTarget&) const = default;
};
