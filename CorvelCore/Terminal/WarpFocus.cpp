#include "Terminal/WarpFocus.h"

#include <regex>

namespace WarpFocus {

bool isWarp(std::string_view bundleID) { return bundleID.starts_with("dev.warp.Warp"); }

// regex_match holds the pattern to the whole value: a trailing line feed is not let through
// as it would be by an engine whose "$" also matches before a final newline.
std::optional<std::string> url(const std::map<std::string, std::string>& environment) {
  static const std::regex link("warp(preview)?://session/[0-9a-fA-F-]{16,64}");
  const auto found = environment.find(std::string(variable));
  if (found == environment.end() || !std::regex_match(found->second, link)) return std::nullopt;
  return found->second;
}

}  // namespace WarpFocus
