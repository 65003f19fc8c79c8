#pragma once

#include <string>

// A failed file operation: the path it concerned and the errno it failed with.
struct FileError {
  std::string path;
  int code = 0;

  // The error as the current errno reports it.
  static FileError fromErrno(std::string path);

  // The system's own text for the code.
  std::string description() const;

  bool operator==(const FileError&) const = default;
};
