#pragma once

#include <functional>
#include <string>

// The user's preferred language from the locale environment, as a language tag such as "en_US".
namespace PreferredLanguage {

// The environment variable's value, or null when it is not set (the shape of std::getenv).
using Environment = std::function<const char*(const char* name)>;

// The first non-empty of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG, skipping the
// C and POSIX locales; "ko" when there is none.
std::string fromEnvironment(const Environment& environment);

}  // namespace PreferredLanguage
