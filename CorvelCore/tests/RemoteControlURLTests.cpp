/*
 * Checks with tables how an id becomes a web link and how a link is turned into the desktop app's
 * scheme, with nullopt for input that must give none. The last test chains the two, so what the
 * first builds has to pass the checks of the second.
 */
#include <gtest/gtest.h>

#include "Claude/RemoteControlURL.h"

namespace {

// The cut is at the first underscore, so "cse_a_b" keeps "a_b". The part before it may be empty,
// but the part after it may not.
TEST(RemoteControlURL, TheWebLinkEndsInEverythingAfterTheFirstUnderscore) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"bridge_01AbC-x.y~z", "https://claude.ai/code/session_01AbC-x.y~z"},
      {"cse_a_b", "https://claude.ai/code/session_a_b"},
      {"_abc", "https://claude.ai/code/session_abc"},
      {"nounderscore", std::nullopt},
      {"ends_", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [id, want] : cases) EXPECT_EQ(RemoteControlURL::from(id), want) << id;
}

// An encoded slash cannot start a new segment, so ".." stays plain text within the link. Other
// text is encoded byte by byte in UTF-8, which turns one Korean syllable into three escapes.
TEST(RemoteControlURL, TheRestIsOneEncodedPathSegment) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"x_../../admin", "session_..%2F..%2Fadmin"},
      {"x_a?b=c#d", "session_a%3Fb%3Dc%23d"},
      {"x_a b%", "session_a%20b%25"},
      {"x_한", "session_%ED%95%9C"},
      {"x_@evil.com:1/", "session_%40evil.com%3A1%2F"},
  };
  for (const auto& [id, segment] : cases)
    EXPECT_EQ(RemoteControlURL::from(id), "https://claude.ai/code/" + segment) << id;
}

TEST(RemoteControlURL, DesktopFormOnlyForHTTPSOnTheWebAppsHost) {
  // Scheme and host match in any letter case, and what follows the scheme is kept as written, port
  // and query included. The host must match as a whole, so a longer name that merely contains it
  // is refused, as are a raw space and a broken escape.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"https://claude.ai/code/session_abc", "claude://claude.ai/code/session_abc"},
      {"HTTPS://claude.ai/code/session_abc?x=1#top", "claude://claude.ai/code/session_abc?x=1#top"},
      {"https://CLAUDE.AI/code/session_a%2Fb", "claude://CLAUDE.AI/code/session_a%2Fb"},
      {"https://claude.ai:443/code", "claude://claude.ai:443/code"},
      {"https://claude.ai", "claude://claude.ai"},
      {"http://claude.ai/code/session_abc", std::nullopt},
      {"https://www.claude.ai/code/session_abc", std::nullopt},
      {"https://claude.ai.evil.com/code", std::nullopt},
      {"https://evil.com/claude.ai", std::nullopt},
      {"https:claude.ai/code", std::nullopt},
      {"https://claude.ai/a b", std::nullopt},
      {"https://claude.ai/%zz", std::nullopt},
      {"claude.ai/code", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [url, want] : cases)
    EXPECT_EQ(RemoteControlURL::desktopAppURL(url), want) << url;
}

TEST(RemoteControlURL, ABuiltLinkConverts) {
  const auto link = RemoteControlURL::from("bridge_a?b");
  ASSERT_TRUE(link);
  // The question mark is already %3F here and must not be encoded again into %253F.
  EXPECT_EQ(RemoteControlURL::desktopAppURL(*link), "claude://claude.ai/code/session_a%3Fb");
}

}  // namespace
