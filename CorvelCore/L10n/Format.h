#pragma once

#include <span>
#include <string>
#include <string_view>

#include "L10n/FormatArgument.h"

// printf-style formatting that is safe for format texts read from data files: a placeholder only
// ever prints the argument it names, and only when the argument is of a kind it accepts.
//
// The forms: "%%"; "%@", which prints a text or an integer; "%d", "%ld" and "%lld", which print
// integers only, with an optional zero flag and a width below 100 ("%02d"); each optionally
// positional ("%2$ld", "%1$@"). Digits are plain ASCII in every locale the program speaks.
namespace Format {

// The format with its placeholders filled. Without arguments the format comes back unchanged;
// a placeholder that names no argument, or one of the wrong kind, stays as written.
std::string formatted(std::string_view format, std::span<const FormatArgument> arguments);

}  // namespace Format
