#pragma once

#include <string_view>
#include <vector>

// The tokens of a path text: every letter on its own, numbers ended by a space, a comma, a line
// feed, a letter or the minus sign that starts the next one.
namespace PathTokens {

// Views into the text, in order.
std::vector<std::string_view> split(std::string_view text);

// An optional sign and digits with at most one point, read in the C locale whatever the
// process's; any other token, "-" and "." alone included, reads as 0.
double number(std::string_view token);

}  // namespace PathTokens
