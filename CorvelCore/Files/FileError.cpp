/*
 * Captures errno as a value and turns it into text.
 */
#include "Files/FileError.h"

#include <cerrno>
#include <cstring>

FileError FileError::fromErrno(std::string path) { return FileError{std::move(path), errno}; }

std::string FileError::description() const {
  char buffer[256];
  // The GNU strerror_r may return a static string and leave the buffer untouched, so its result is
  // used.
  return ::strerror_r(code, buffer, sizeof buffer);
}
