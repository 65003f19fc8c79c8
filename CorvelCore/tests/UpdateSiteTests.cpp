/*
 * Checks that the host set for this build agrees with the configured site, the request URL and the
 * English sentences that name it. A build may have no host, and both tests accept that case.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "L10n/Localizer.h"
#include "Update/UpdateCheck.h"
#include "Update/UpdateSite.h"

namespace {

// The sentences that name the update host, as their views build their keys.
std::vector<std::string> hostSentences(const std::string& host) {
  // The table is searched by whole key, so a single character that differs from the table's key
  // makes the lookup below fail.
  return {"하루에 한 번 " + host + "에 새 버전이 있는지 물어봐요. 설정에서 끌 수 있어요.",
          "하루에 한 번 " + host +
              "에 새 버전을 물어봐요. 앱 버전만 보내고 세션 내용·이름·폴더는 보내지 않아요. "
              "설치는 직접 해요.",
          "하루에 한 번 " + host +
              "에 새 버전을 물어봐요. 앱 버전만 보내요. 설정 > 업데이트에서 끌 수 있어요."};
}

TEST(UpdateSite, TheConfiguredSiteIsTheBuildsHostOverHttps) {
  const auto site = UpdateSite::configured();
  const auto host = UpdateCheck::hostName();
  // Both are present or both absent, which is why *host may be read once site is known to hold a
  // value.
  ASSERT_EQ(site.has_value(), host.has_value());
  if (!site) return;
  EXPECT_EQ(*site, (UpdateSite{"https", *host, 443}));
  EXPECT_EQ(host->find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ/: \t"), std::string::npos) << *host;
  EXPECT_EQ(UpdateCheck::latestURL(*site), "https://" + *host + "/tovabrook/latest.json");
}

TEST(UpdateSite, TheShippedEnglishTableWordsTheSentencesThatNameTheHostOfThisBuild) {
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  ASSERT_TRUE(table.has_value()) << Localizer::englishTablePath();
  // Without this, an empty table would pass the loop for a build without a host.
  EXPECT_TRUE(table->contains("새 버전이 나왔어요 · %@")) << "the rest of the table is there";
  const auto host = UpdateCheck::hostName();
  if (!host) {
    // With no host to build full keys from, the sentences are recognised by the words around it.
    for (const auto& [key, english] : *table)
      EXPECT_FALSE(key.starts_with("하루에 한 번 ") && key.find("에 새 버전") != std::string::npos)
          << "a build without a host names none: " << key;
    return;
  }
  for (const std::string& sentence : hostSentences(*host)) {
    const auto entry = table->find(sentence);
    ASSERT_NE(entry, table->end()) << sentence;
    EXPECT_NE(entry->second.find(*host), std::string::npos) << entry->second;
  }
}

}  // namespace
