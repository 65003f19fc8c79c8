#pragma once

#include <optional>
#include <string>

// The titles a transcript carries: one the user gave the session and one Claude Code generated.
struct TranscriptTitles {
  std::optional<std::string> customTitle{};
  std::optional<std::string> aiTitle{};

  bool operator==(const TranscriptTitles&) const = default;
};
