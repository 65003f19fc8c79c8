#include <gtest/gtest.h>

#include "Update/UpdateChecker.h"
#include "Update/UpdateInfo.h"

namespace {

TEST(UpdateInfo, GivesTheNoteOfExactlyTheLanguageUntrimmedUnlessItIsBlank) {
  const UpdateInfo info{"1.5.0", std::map<std::string, std::string>{{"en", " Faster.\n"},
                                                                    {"ko", " \n\t\u3000"},
                                                                    {"ko-KR", "빨라졌어요"}}};
  EXPECT_EQ(info.note("en"), " Faster.\n");
  EXPECT_EQ(info.note("ko"), std::nullopt) << "blanks only";
  EXPECT_EQ(info.note("EN"), std::nullopt);
  EXPECT_EQ(info.note("fr"), std::nullopt);
  EXPECT_EQ((UpdateInfo{"1.5.0", std::nullopt}.note("en")), std::nullopt);
  EXPECT_EQ((UpdateInfo{"1.5.0", std::map<std::string, std::string>{}}.note("en")), std::nullopt);
}

TEST(UpdateChecker, OffersNothingYet) {
  const UpdateChecker checker;
  EXPECT_EQ(checker.offer(true), std::nullopt);
  EXPECT_EQ(checker.offer(false), std::nullopt);
}

}  // namespace
