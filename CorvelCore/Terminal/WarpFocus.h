#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Warp brings one of its sessions to the front through a link that it puts in the environment
// of the processes it starts.
namespace WarpFocus {

inline constexpr std::string_view variable = "WARP_FOCUS_URL";

// Whether the bundle id is one of Warp's (stable, preview, …).
bool isWarp(std::string_view bundleID);

// The value of WARP_FOCUS_URL when the whole value is a Warp session link.
std::optional<std::string> url(const std::map<std::string, std::string>& environment);

}  // namespace WarpFocus
