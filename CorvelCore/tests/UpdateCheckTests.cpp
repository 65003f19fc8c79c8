#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Update/RedirectGuard.h"
#include "Update/UpdateCheck.h"

namespace {

const UpdateSite host{"https", "updates.tovabrook.test", 443};
const UpdateSite loopback{"http", "127.0.0.1", 8080};

UpdateInfo manifest(std::string version, std::optional<std::string> minimum = std::nullopt) {
  return {std::move(version), std::move(minimum), "https://updates.tovabrook.test/d", std::nullopt};
}

TEST(UpdateCheck, TheLatestURLNamesThePortOnlyWhenItIsNotTheSchemesDefault) {
  EXPECT_EQ(UpdateCheck::latestURL(host), "https://updates.tovabrook.test/tovabrook/latest.json");
  EXPECT_EQ(UpdateCheck::latestURL({"https", "updates.tovabrook.test", 8443}),
            "https://updates.tovabrook.test:8443/tovabrook/latest.json");
  EXPECT_EQ(UpdateCheck::latestURL({"http", "127.0.0.1", 80}),
            "http://127.0.0.1/tovabrook/latest.json");
  EXPECT_EQ(UpdateCheck::latestURL(loopback), "http://127.0.0.1:8080/tovabrook/latest.json");
}

TEST(UpdateCheck, OurSiteIsTheSchemeTheHostAndThePort) {
  const struct {
    const char* url;
    UpdateSite site;
    bool ours;
  } cases[] = {
      {"http://127.0.0.1:8080/x", loopback, true},
      {"HTTP://127.0.0.1:8080", loopback, true},
      {"http://127.0.0.1/x", loopback, false},
      {"http://127.0.0.1:8081/x", loopback, false},
      {"https://127.0.0.1:8080/x", loopback, false},
      {"http://localhost:8080/x", loopback, false},
      {"http://127.0.0.1:80/x", {"http", "127.0.0.1", 80}, true},
      {"http://127.0.0.1/x", {"http", "127.0.0.1", 80}, true},
      {"https://updates.tovabrook.test/x", host, true},
      {"https://user:secret@Updates.Tovabrook.Test:443/x", host, true},
      {"https://updates.tovabrook.test:444/x", host, false},
      {"//updates.tovabrook.test/x", host, false},
      {"not a url", host, false},
      {"", host, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UpdateCheck::isOurSite(c.url, c.site), c.ours) << c.url;
    EXPECT_EQ(UpdateCheck::allowsRedirect(c.url, c.site), c.ours) << c.url;
  }
  EXPECT_FALSE(UpdateCheck::isOurSite("https://updates.tovabrook.test/x", std::nullopt));
  EXPECT_FALSE(UpdateCheck::allowsRedirect("https://updates.tovabrook.test/x", std::nullopt));
}

TEST(UpdateCheck, ThePageOnTheSiteIsTheURLAsItWasRead) {
  EXPECT_EQ(UpdateCheck::pageOnSite("https://updates.tovabrook.test/download?v=1.5", host),
            "https://updates.tovabrook.test/download?v=1.5");
  EXPECT_EQ(UpdateCheck::pageOnSite("HTTPS://updates.tovabrook.test", host),
            "https://updates.tovabrook.test/");
  EXPECT_EQ(UpdateCheck::pageOnSite("https://elsewhere.test/download", host), std::nullopt);
}

TEST(UpdateCheck, ADayAfterTheLastCheckOrAClockSetBackMakesTheNextDue) {
  const Instant now(1'740'819'600);
  const struct {
    bool enabled;
    std::optional<Instant> lastCheck;
    bool due;
  } cases[] = {
      {true, std::nullopt, true},  {true, now - 86'399, false},  {true, now - 86'400, true},
      {true, now - 200'000, true}, {true, now, false},           {true, now + 1, true},
      {true, now + 3600, true},    {false, std::nullopt, false}, {false, now - 86'400, false},
      {false, now + 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UpdateCheck::isDue(c.enabled, c.lastCheck, now), c.due)
        << c.enabled << " " << (c.lastCheck ? now - *c.lastCheck : -1);
}

TEST(UpdateCheck, OffersOnlyANewerVersionThatTheSystemRuns) {
  const OSVersion tahoe{26, 0, 1};
  const OSVersion sequoia{15, 7, 0};
  const struct {
    UpdateInfo manifest;
    const char* current;
    std::optional<OSVersion> os;
    bool offered;
  } cases[] = {
      {manifest("1.4.2"), "1.4.2", std::nullopt, false},
      {manifest("v1.5"), "1.4.2", std::nullopt, true},
      {manifest("1.4.1"), "1.4.2", std::nullopt, false},
      {manifest("1.5"), "dev", std::nullopt, false},
      {manifest("latest"), "1.4.2", std::nullopt, false},
      {manifest("1.5-beta"), "1.5", std::nullopt, false},
      {manifest("1.5"), "1.5-beta", std::nullopt, true},
      {manifest("1.5", "26"), "1.4.2", tahoe, true},
      {manifest("1.5", "26"), "1.4.2", sequoia, false},
      {manifest("1.5", "26.0.1"), "1.4.2", tahoe, true},
      {manifest("1.5", "not a version"), "1.4.2", tahoe, false},
      // Without the system's version the minimum is vetted, not compared.
      {manifest("1.5", "26"), "1.4.2", std::nullopt, true},
      {manifest("1.5", "not a version"), "1.4.2", std::nullopt, false},
  };
  for (const auto& c : cases) {
    const auto offered = UpdateCheck::offer(c.manifest, c.current, c.os);
    EXPECT_EQ(offered.has_value(), c.offered) << c.manifest.version << " on " << c.current;
    if (offered) {
      EXPECT_EQ(*offered, c.manifest);
    }
  }
}

TEST(UpdateCheck, TheUserAgentNamesTheApp) {
  EXPECT_EQ(UpdateCheck::userAgent("1.4.2"), "Tovabrook/1.4.2");
  EXPECT_EQ(UpdateCheck::userAgent("dev"), "Tovabrook/dev");
}

TEST(RedirectGuard, FollowsOnlyRedirectsWithinTheSiteAndAtMostTenInARow) {
  const std::string within = "http://127.0.0.1:8080/next";
  const struct {
    int status;
    std::optional<std::string> location;
    int followed;
    std::optional<std::string> next;
  } cases[] = {
      {301, within, 0, within},
      {302, within, 0, within},
      {303, within, 0, within},
      {307, within, 0, within},
      {308, within, 9, within},
      {302, within, 10, std::nullopt},
      {300, within, 0, std::nullopt},
      {304, within, 0, std::nullopt},
      {200, within, 0, std::nullopt},
      {302, std::nullopt, 0, std::nullopt},
      {302, "http://localhost:8080/next", 0, std::nullopt},
      {302, "http://127.0.0.1:8081/next", 0, std::nullopt},
      {302, "https://127.0.0.1:8080/next", 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RedirectGuard::next(c.status, c.location, loopback, c.followed), c.next)
        << c.status << " " << c.location.value_or("-") << " after " << c.followed;
  EXPECT_EQ(RedirectGuard::next(302, within, std::nullopt, 0), std::nullopt);
}

}  // namespace
