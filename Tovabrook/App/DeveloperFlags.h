#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "L10n/AppTheme.h"
#include "Strip/StripSize.h"

// The developer flags of the command line: each asks one renderer or benchmark to run instead of
// the app. Read before any application object exists; the first flag of the table that matches
// decides.
namespace DeveloperFlags {

using Path = std::filesystem::path;

struct AppIcon {
  Path to;
  bool operator==(const AppIcon&) const = default;
};
struct Marketing {
  Path to;
  AppTheme theme;
  bool operator==(const Marketing&) const = default;
};
struct ContactSheet {
  Path to;
  bool operator==(const ContactSheet&) const = default;
};
struct Legend {
  Path to;
  bool operator==(const Legend&) const = default;
};
struct CandidateSheet {
  Path to;
  bool operator==(const CandidateSheet&) const = default;
};
struct BenchOverlay {
  std::int64_t frames;
  StripSize size;
  bool operator==(const BenchOverlay&) const = default;
};
struct CorvelWindow {
  Path to;
  bool waiting;
  std::int64_t out;
  std::int64_t past;
  bool operator==(const CorvelWindow&) const = default;
};
struct CorvelMap {
  Path to;
  std::int64_t rows;
  std::optional<std::int64_t> busy;
  bool operator==(const CorvelMap&) const = default;
};

using Request = std::variant<AppIcon, Marketing, ContactSheet, Legend, CandidateSheet, BenchOverlay,
                             CorvelWindow, CorvelMap>;

// The request of the first matching flag; none when the app should start. `arguments` are the
// process's arguments without the program name. Paths are made absolute against the current
// folder, as a file URL of them would be.
std::optional<Request> parse(const std::vector<std::string>& arguments);

// The argument after the first one exactly equal to `flag`; none when it is absent or last.
std::optional<std::string> valueAfter(std::string_view flag,
                                      const std::vector<std::string>& arguments);

// A decimal integer with an optional sign, in 64 bits; empty, non-numeric and overflowing texts
// are none.
std::optional<std::int64_t> integer(std::string_view text);

// The flag that asks for the request, as typed.
std::string_view flag(const Request& request);

}  // namespace DeveloperFlags
