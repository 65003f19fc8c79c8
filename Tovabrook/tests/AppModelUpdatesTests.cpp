/*
 * Runs an AppModel against a loopback update site played by a fake fetcher, and checks when a
 * fetch is made, what it leaves in the settings and the log, and which page gets opened. A test
 * queues an answer, lets check run the fetch to its end, and then reads the recorded calls or
 * opened addresses. Other tests start from a manifest already stored in the settings, which is
 * offered again only if it belongs to the configured site.
 */
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileText.h"
#include "ModelFixture.h"
#include "SignalCount.h"

namespace {

const UpdateSite site{"http", "127.0.0.1", 8080};
// Lies on the host of the site above. A manifest that points to another host is dropped, so the
// two must change together.
const std::string page = "http://127.0.0.1:8080/download";

std::string manifest(const std::string& version, const std::string& url = page) {
  return nlohmann::json{{"version", version}, {"url", url}}.dump();
}

// A model whose update site is a loopback address the fake fetcher stands for.
struct UpdatesFixture {
  // The stored object is what the settings hold before the model is made, as if left from an
  // earlier run.
  explicit UpdatesFixture(nlohmann::json stored = nlohmann::json::object())
      : base(std::move(stored)) {
    // Must be set before the first model() call, which makes the model. A plain ModelFixture has
    // no update site.
    base.updateSite = site;
  }

  AppModel& model() { return base.model(); }
  void answer(std::string body, int status = 200) {
    base.updateFetcher->answers.push_back(FakeUpdateFetcher::answer(std::move(body), status));
  }
  void check() {
    model().updates().checkNow();
    // Carries the check through to its result, so callers can look at it right after check
    // returns.
    base.executor.drain();
  }

  ModelFixture base;
};

TEST(AppModelUpdates, TheCheckerAsksTheSiteAsThisVersionAndWritesIntoTheStoresLogAndTheSettings) {
  UpdatesFixture fixture;
  fixture.answer("", 500);
  fixture.check();
  const auto& calls = fixture.base.updateFetcher->calls;
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].site, site);
  EXPECT_EQ(calls[0].userAgent, "Tovabrook/" + AppModel::appVersion());
  // The time of the check is stored although the fetch failed with HTTP 500.
  EXPECT_EQ(fixture.model().settings().defaults().object("updateLastCheck"),
            nlohmann::json(fixture.base.now.secondsSince1970()));
  const std::string log = readFile(fixture.base.support / "actions.log");
  // Looks for the tail of the line from the first tab on, because the field before it is not fixed
  // here.
  EXPECT_NE(log.find("\tupdateCheck\t-\t-\tGET latest.json\tfailed: HTTP 500\n"), std::string::npos)
      << log;
}

TEST(AppModelUpdates, AnOfferOnTheSiteOpensItsPageOnce) {
  UpdatesFixture fixture;
  AppModel& model = fixture.model();
  const SignalCount changed(&model.updateRelay(), &UpdateRelay::changed);
  // A version above the app's own, written with a leading v. The 0.0.1 used further down stands
  // for one that is not newer and so gives no offer.
  fixture.answer(manifest("v99"));
  fixture.check();
  EXPECT_GT(changed.count(), 0);
  ASSERT_TRUE(model.updates().offer(true).has_value());
  model.openUpdatePage();
  EXPECT_EQ(fixture.base.workspace->openedByDefault, std::vector<std::string>{page});
}

TEST(AppModelUpdates, WithoutAnOfferOrWithTheCheckOffNothingOpens) {
  UpdatesFixture none;
  none.answer(manifest("0.0.1"));
  none.check();
  none.model().openUpdatePage();
  EXPECT_TRUE(none.base.workspace->openedByDefault.empty());

  UpdatesFixture off;
  off.answer(manifest("v99"));
  off.check();
  // Switched off only after the offer was found, so openUpdatePage has to heed the setting at the
  // time of the call and not just the offer it already has.
  off.model().settings().setCheckForUpdates(false);
  off.model().openUpdatePage();
  EXPECT_TRUE(off.base.workspace->openedByDefault.empty());
}

TEST(AppModelUpdates, AStoredManifestOfAnotherHostIsDroppedAtStartAndOneOfOursOffered) {
  UpdatesFixture other(
      nlohmann::json{{"updateLastSeen",
                      nlohmann::json::parse(manifest("v99", "https://updates.elsewhere.test/"))}});
  EXPECT_EQ(other.model().updates().offer(true), std::nullopt);
  // The foreign manifest is forgotten altogether, not merely held back from being offered.
  EXPECT_EQ(other.model().updates().lastSeenVersion(), std::nullopt);
  other.model().openUpdatePage();
  EXPECT_TRUE(other.base.workspace->openedByDefault.empty());

  UpdatesFixture ours(nlohmann::json{{"updateLastSeen", nlohmann::json::parse(manifest("v99"))}});
  ours.model().openUpdatePage();
  EXPECT_EQ(ours.base.workspace->openedByDefault, std::vector<std::string>{page});
  EXPECT_TRUE(ours.base.updateFetcher->calls.empty()) << "offered again without a fetch";
}

TEST(AppModelUpdates, WithoutAnUpdateSiteNoStoredManifestIsOfferedOrOpened) {
  // The same stored manifest is offered in the test above. Only the missing site makes the
  // difference.
  ModelFixture fixture(nlohmann::json{{"updateLastSeen", nlohmann::json::parse(manifest("v99"))}});
  EXPECT_EQ(fixture.model().updates().offer(true), std::nullopt);
  fixture.model().openUpdatePage();
  EXPECT_TRUE(fixture.workspace->openedByDefault.empty());
}

TEST(AppModelUpdates, TheLaunchStartsTheLoopAfterTheStoreWhileChecksAreOnAndTheWelcomeWasNotLeft) {
  const struct {
    nlohmann::json stored;
    // Number of fetches expected once the work started by launch has been drained.
    std::size_t fetches;
  } cases[] = {
      {nlohmann::json::object(), 1},
      {nlohmann::json{{"checkForUpdates", false}}, 0},
      {nlohmann::json{{"welcomeClosed", true}}, 0},
  };
  for (const auto& c : cases) {
    UpdatesFixture fixture(c.stored);
    fixture.model().launch();
    EXPECT_TRUE(fixture.base.updateFetcher->calls.empty()) << "not before the first refresh";
    fixture.base.executor.drain();
    EXPECT_EQ(fixture.base.updateFetcher->calls.size(), c.fetches) << c.stored.dump();
  }

  // The predicate is asked at each pass: switched on later, the next pass checks.
  UpdatesFixture later(nlohmann::json{{"checkForUpdates", false}});
  later.model().launch();
  later.base.executor.drain();
  later.model().settings().setCheckForUpdates(true);
  // The pass run by the drain found checks off and fetched nothing. An hour of fake time reaches
  // the next pass, which sees the changed setting and makes the single fetch.
  later.base.executor.advance(3600);
  EXPECT_EQ(later.base.updateFetcher->calls.size(), 1u);
}

}  // namespace
