#pragma once

#include <string>

// A place where the tree breaks its layering: an include line, or a folder of Tovabrook/ that
// the floor table leaves out (no line, no include).
struct Breach {
  std::string path;  // relative to the repository
  int line = 0;
  std::string include;  // as written between the quotes or brackets
  std::string reason;

  // `path:line: includes "name" (reason)`, or `path: reason` for a folder.
  std::string describe() const;

  bool operator==(const Breach&) const = default;
};
