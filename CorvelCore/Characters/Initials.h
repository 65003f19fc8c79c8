#pragma once

#include <string>
#include <string_view>

// The initials shown on a plain-look tile in place of a dessert.
namespace Initials {

// The first one or two letters or numbers of the name as a whole (not of its words), upper-cased;
// one alone when it is a Hangul, kana or CJK character, or when the second one is; "•" when the
// name has no letter or number.
std::string of(std::string_view name);

}  // namespace Initials
