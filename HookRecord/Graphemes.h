#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// User-perceived characters (extended grapheme clusters) of UTF-8 text. A cut never splits one.
namespace Graphemes {

// The clusters of the text, each a view into it. An invalid byte stands as a cluster of its own.
std::vector<std::string_view> split(std::string_view text);

// The first `count` clusters of the text.
std::string prefix(std::string_view text, std::size_t count);

std::size_t count(std::string_view text);

}  // namespace Graphemes
