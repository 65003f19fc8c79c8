#include "L10n/KoreanParticle.h"

#include <optional>

#include "Text/Unicode.h"

namespace KoreanParticle {
namespace {

// Whether the name ends in a Hangul syllable with a final consonant; nothing when it does not
// end in a Hangul syllable at all.
std::optional<bool> endsInFinalConsonant(std::string_view name) {
  const auto last = Text::lastScalar(name);
  if (!last || *last < 0xAC00 || *last > 0xD7A3) return std::nullopt;
  return (*last - 0xAC00) % 28 != 0;
}

std::string withParticle(std::string_view name, std::string_view afterConsonant,
                         std::string_view afterVowel, std::string_view eitherForm) {
  const auto finalConsonant = endsInFinalConsonant(name);
  std::string out(name);
  out += !finalConsonant ? eitherForm : *finalConsonant ? afterConsonant : afterVowel;
  return out;
}

}  // namespace

std::string subject(std::string_view name) { return withParticle(name, "이", "가", "이(가)"); }

std::string object(std::string_view name) { return withParticle(name, "을", "를", "을(를)"); }

}  // namespace KoreanParticle
