#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// The bytes as UTF-8 with every invalid sequence replaced by U+FFFD.
std::string lossy(std::string_view bytes);

}  // namespace Utf8
