#include <gtest/gtest.h>

#include <string>

#include "Claude/SafeSessionID.h"

namespace {

TEST(SafeSessionID, OnlyAPlainNameBuildsAPath) {
  struct Case {
    std::string id;
    bool builds;
  };
  const Case cases[] = {
      {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
      {"..", true},  // becomes "...jsonl", still inside its folder
      {"세션", true},
      {"", false},
      {"a/../../x", false},
      {"/", false},
      {std::string("a\0b", 3), false},
      {"a\nb", false},
      {"a\x1f", false},
      {"a\x7f", false},
      {"a\xc2\x85", false},  // U+0085, a C1 control
      {"a\xc2\xa0", true},   // U+00A0 is no control
  };
  for (const auto& c : cases) EXPECT_EQ(SafeSessionID::buildsPath(c.id), c.builds) << c.id;
}

}  // namespace
