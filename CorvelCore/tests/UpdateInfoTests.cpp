/*
 * Pins how the bytes of an update manifest become an UpdateInfo, how that value is written back as
 * JSON, and which note it gives for a language. The local decode helper passes one fixed site, so
 * a refusal there comes from the bytes alone. Decoding is all or nothing: one bad key gives
 * nullopt, not a partly filled value. The tests share no changing state, so their order does not
 * matter.
 */
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Update/UpdateCheck.h"
#include "Update/UpdateInfo.h"

namespace {

// Scheme, host and port all take part in the match: the URL cases below refuse http, another host
// and port 8443.
const UpdateSite host{"https", "updates.tovabrook.test", 443};

std::optional<UpdateInfo> decode(const std::string& bytes) {
  return UpdateInfo::decode(bytes, host);
}

// A manifest object of exactly `size` bytes, padded with spaces before its closing brace.
std::string padded(std::size_t size) {
  std::string text = R"({"version":"1.5","url":"https://updates.tovabrook.test/download")";
  // The text so far is 64 bytes and the 1 is kept for the brace, so padded(200) adds 135 spaces. A
  // size below 65 would wrap the unsigned subtraction and make the string constructor throw.
  text += std::string(size - text.size() - 1, ' ');
  return text + "}";
}

TEST(UpdateInfo, DecodesTheFourKeysAndIgnoresOthers) {
  // The version keeps its "v" as written. The unknown key holds nested values, so skipping it must
  // work for more than plain strings.
  const auto info = decode(R"({"version":"v1.5","minimumMacOS":"26","extra":[1,{"a":2}],
      "url":"https://updates.tovabrook.test/download","notes":{"ko":"빨라졌어요","en":"Faster"}})");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(
      *info,
      (UpdateInfo{"v1.5", "26", "https://updates.tovabrook.test/download",
                  std::map<std::string, std::string>{{"ko", "빨라졌어요"}, {"en", "Faster"}}}));
  // An explicit null counts as absent for the two optional keys.
  const auto bare = decode(R"({"version":"1.5","url":"https://updates.tovabrook.test/d",
      "minimumMacOS":null,"notes":null})");
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(*bare,
            (UpdateInfo{"1.5", std::nullopt, "https://updates.tovabrook.test/d", std::nullopt}));
}

TEST(UpdateInfo, TheSizeCapIsCheckedBeforeParsing) {
  // Both texts are valid JSON and differ by one space, so nothing but the length can explain the
  // refusal. The cap itself is still accepted.
  EXPECT_TRUE(decode(padded(UpdateCheck::maxBytes)).has_value());
  EXPECT_EQ(decode(padded(UpdateCheck::maxBytes + 1)), std::nullopt);
}

TEST(UpdateInfo, AnyMismatchRefusesTheWholeManifest) {
  // The first four are not a complete JSON object; the others each spoil one key. A bad optional
  // key refuses as firmly as a bad required one: a null inside notes fails, although null for
  // notes as a whole is accepted above.
  const char* const refused[] = {
      "",
      "[]",
      R"("1.5")",
      R"({"version":"1.5","url":"https://updates.tovabrook.test/d")",
      R"({"url":"https://updates.tovabrook.test/d"})",
      R"({"version":"1.5"})",
      R"({"version":"latest","url":"https://updates.tovabrook.test/d"})",
      R"({"version":1.5,"url":"https://updates.tovabrook.test/d"})",
      R"({"version":"1.5","url":42})",
      R"({"version":"1.5","url":"/download"})",
      R"({"version":"1.5","url":"updates.tovabrook.test/download"})",
      R"({"version":"1.5","url":"https://updates.tovabrook.test/d","minimumMacOS":26})",
      R"({"version":"1.5","url":"https://updates.tovabrook.test/d","notes":{"en":1}})",
      R"({"version":"1.5","url":"https://updates.tovabrook.test/d","notes":["x"]})",
      R"({"version":"1.5","url":"https://updates.tovabrook.test/d","notes":"x"})",
      R"({"version":"1.5","url":"https://updates.tovabrook.test/d","notes":{"en":null}})",
  };
  for (const char* bytes : refused) EXPECT_EQ(decode(bytes), std::nullopt) << bytes;
}

TEST(UpdateInfo, TheURLMustBeOnTheSite) {
  // Scheme and host match in either case, and a missing port equals 443, the https default. User
  // name, query and fragment do not affect the match. The host must be equal as a whole, so a
  // subdomain, a longer name and a trailing dot are refused.
  const struct {
    const char* url;
    bool accepted;
  } cases[] = {
      {"https://updates.tovabrook.test/download", true},
      {"HTTPS://UPDATES.TOVABROOK.TEST:443/x", true},
      {"https://updates.tovabrook.test:443", true},
      {"https://someone@updates.tovabrook.test/x?y#z", true},
      {"http://updates.tovabrook.test/download", false},
      {"https://elsewhere.test/download", false},
      {"https://www.updates.tovabrook.test/download", false},
      {"https://updates.tovabrook.test.evil.test/download", false},
      {"https://updates.tovabrook.test:8443/download", false},
      {"https://updates.tovabrook.test./download", false},
      {"ftp://updates.tovabrook.test/download", false},
      {"https://updates.tovabrook.test/down load", false},
  };
  for (const auto& c : cases) {
    const std::string bytes = nlohmann::json{{"version", "1.5"}, {"url", c.url}}.dump();
    EXPECT_EQ(decode(bytes).has_value(), c.accepted) << c.url;
  }
  const std::string withNul =
      R"({"version":"1.5","url":"https://updates.tovabrook.test\u0000.evil/"})";
  EXPECT_EQ(decode(withNul), std::nullopt);
  EXPECT_EQ(UpdateInfo::decode(padded(200), std::nullopt), std::nullopt) << "no site, no URL";
}

TEST(UpdateInfo, EncodingLeavesAbsentOptionalsOutAndDecodesBackEqual) {
  // Mixed case, the written port, the outer blanks and the empty note must all survive the round
  // trip, so neither direction may normalise or trim.
  const UpdateInfo full{"v1.5", "26.0", "HTTPS://Updates.Tovabrook.Test:443/dl?x=1",
                        std::map<std::string, std::string>{{"ko", " 새 기능\n"}, {"en", ""}}};
  const UpdateInfo bare{"1.5", std::nullopt, "https://updates.tovabrook.test/", std::nullopt};
  // An empty map is not the same as no notes: encoding has to write the empty object, or decoding
  // would give nullopt and the comparison would fail.
  const UpdateInfo emptyNotes{"1.5", std::nullopt, "https://updates.tovabrook.test/",
                              std::map<std::string, std::string>{}};
  EXPECT_EQ(bare.encode(),
            (nlohmann::json{{"version", "1.5"}, {"url", "https://updates.tovabrook.test/"}}));
  for (const UpdateInfo& info : {full, bare, emptyNotes})
    EXPECT_EQ(UpdateInfo::decode(info.encode().dump(), host), info) << info.encode().dump();
}

TEST(UpdateInfo, GivesTheNoteOfExactlyTheLanguageUntrimmedUnlessItIsBlank) {
  // The "ko" note mixes ASCII blanks with U+3000, the ideographic space, so the blank check must
  // know more than ASCII. The "ko-KR" note shows that a blank "ko" does not fall back to a related
  // language.
  const UpdateInfo info{"1.5.0", std::nullopt, "https://updates.tovabrook.test/",
                        std::map<std::string, std::string>{
                            {"en", " Faster.\n"}, {"ko", " \n\t\u3000"}, {"ko-KR", "빨라졌어요"}}};
  EXPECT_EQ(info.note("en"), " Faster.\n");
  EXPECT_EQ(info.note("ko"), std::nullopt) << "blanks only";
  EXPECT_EQ(info.note("EN"), std::nullopt);
  EXPECT_EQ(info.note("fr"), std::nullopt);
  // Absent notes and an empty map give the same answer here, though encoding keeps them apart.
  UpdateInfo without = info;
  without.notes.reset();
  EXPECT_EQ(without.note("en"), std::nullopt);
  without.notes.emplace();
  EXPECT_EQ(without.note("en"), std::nullopt);
}

}  // namespace
