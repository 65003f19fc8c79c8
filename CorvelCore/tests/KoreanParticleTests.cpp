#include <gtest/gtest.h>

#include <vector>

#include "L10n/KoreanParticle.h"

namespace {

TEST(KoreanParticle, FitsTheLastSyllable) {
  struct Case {
    const char* name;
    const char* subject;
    const char* object;
  };
  const std::vector<Case> cases = {
      {"푸링", "푸링이", "푸링을"},
      {"도니", "도니가", "도니를"},
      {"가", "가가", "가를"},  // U+AC00, the first syllable, has no final consonant
      {"힣", "힣이", "힣을"},  // U+D7A3, the last one, has
      {"세션 김", "세션 김이", "세션 김을"},
      {"api-server", "api-server이(가)", "api-server을(를)"},
      {"", "이(가)", "을(를)"},
      {"ㄱ", "ㄱ이(가)", "ㄱ을(를)"},  // a jamo is not a syllable
      {"푸링 ", "푸링 이(가)", "푸링 을(를)"},
      {"세션2", "세션2이(가)", "세션2을(를)"},
      {"a\xff", "a\xff이(가)", "a\xff을(를)"},
  };
  for (const auto& [name, subject, object] : cases) {
    EXPECT_EQ(KoreanParticle::subject(name), subject) << name;
    EXPECT_EQ(KoreanParticle::object(name), object) << name;
  }
}

}  // namespace
