#pragma once

#include <cstdint>
#include <string>

// The running operating system's version, which a manifest's minimum is compared with.
struct OSVersion {
  std::int64_t major = 0;
  std::int64_t minor = 0;
  std::int64_t patch = 0;

  // "major.minor.patch" in decimal.
  std::string text() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  }
};
