#pragma once

#include <string>
#include <string_view>

// The version the app reports.
namespace AppVersion {

// The version the build was given, or "dev" when it was given none.
std::string shown(std::string_view built);

}  // namespace AppVersion
