#pragma once

#include <string>
#include <string_view>

// The Korean particle that fits a name, chosen by whether its last Hangul syllable ends in a
// final consonant. A name that does not end in a Hangul syllable gets both forms, "이(가)".
namespace KoreanParticle {

// The name followed by its subject particle, "이" or "가".
std::string subject(std::string_view name);

// The name followed by its object particle, "을" or "를".
std::string object(std::string_view name);

}  // namespace KoreanParticle
