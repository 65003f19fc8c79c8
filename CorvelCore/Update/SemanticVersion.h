#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A version as the update check compares it: dot-separated numbers and an optional pre-release
// text after the first "-".
struct SemanticVersion {
  std::vector<std::int64_t> parts;  // at least one
  std::optional<std::string> preRelease;

  // Spaces and tabs around the text and one leading "v" or "V" are dropped; every dot-piece of
  // the core must be ASCII digits that fit 64 bits. An empty pre-release counts as none.
  static std::optional<SemanticVersion> parse(std::string_view text);

  // The shorter list counts as padded with zeros, so 1.2 equals 1.2.0; pre-releases must be
  // equal texts.
  bool operator==(const SemanticVersion& other) const;
  // By the numbers first; then a pre-release comes before its release, and two pre-releases
  // compare with their digit runs by value and everything else by code point.
  bool operator<(const SemanticVersion& other) const;
};
