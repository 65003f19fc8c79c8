#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// The bytes as UTF-8 with every invalid sequence replaced by U+FFFD.
std::string lossy(std::string_view bytes);

// Whether the bytes are well-formed UTF-8 (no surrogates, no overlong forms).
bool isValid(std::string_view bytes);

}  // namespace Utf8
