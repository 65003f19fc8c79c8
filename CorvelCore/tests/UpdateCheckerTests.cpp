#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeUpdateFetcher.h"
#include "FileText.h"
#include "Files/FileSystem.h"
#include "LoopbackHTTPServer.h"
#include "ManualExecutor.h"
#include "TempDir.h"
#include "Update/CurlUpdateFetcher.h"
#include "Update/UpdateCheck.h"
#include "Update/UpdateChecker.h"
#include "UpdatePrinters.h"

namespace {

using Result = UpdateChecker::Result;

// 2025-03-01T09:00:00Z.
constexpr double march = 1'740'819'600;
const UpdateSite site{"http", "127.0.0.1", 8080};

std::string manifest(const std::string& version,
                     const std::string& url = "http://127.0.0.1:8080/dl") {
  return nlohmann::json{{"version", version}, {"url", url}}.dump();
}

UpdateInfo info(const std::string& version) {
  return {version, std::nullopt, "http://127.0.0.1:8080/dl", std::nullopt};
}

// A checker on the manual executor with a fake fetcher, in-memory settings and an action log in
// a temporary folder. Wall time starts at `march` and moves with the executor's clock.
struct CheckerFixture {
  explicit CheckerFixture(nlohmann::json stored = nlohmann::json::object())
      : defaults(SettingsDomain::inMemory(std::move(stored))) {}

  UpdateChecker& checker() {
    if (!checker_)
      checker_ = std::make_unique<UpdateChecker>(
          UpdateChecker::Parts{fetcher, current, os, defaults,
                               [this] { return Instant(march + shift + executor.now()); }, log,
                               site},
          executor);
    return *checker_;
  }
  void destroy() { checker_.reset(); }

  Instant now() const { return Instant(march + shift + executor.now()); }

  Result check() {
    std::optional<Result> result;
    checker().checkNow([&](const Result& r) { result = r; });
    executor.drain();
    EXPECT_TRUE(result.has_value());
    return result.value_or(Result::newer("none came"));
  }

  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::istringstream text(readFile(dir.path() / "actions.log"));
    for (std::string line; std::getline(text, line);) out.push_back(line);
    return out;
  }

  TempDir dir;
  ManualExecutor executor;
  double shift = 0;  // wall time set apart from the executor's clock
  SettingsDomain defaults;
  std::shared_ptr<FakeUpdateFetcher> fetcher = std::make_shared<FakeUpdateFetcher>();
  std::shared_ptr<ActionLog> log =
      std::make_shared<ActionLog>(FileSystem::system(), (dir.path() / "actions.log").string(),
                                  ActionLog::defaultMaxBytes, dir.path().string());
  std::string current = "1.4.2";
  std::optional<OSVersion> os;

 private:
  std::unique_ptr<UpdateChecker> checker_;
};

nlohmann::json storedManifest(const std::string& version) {
  return nlohmann::json::parse(manifest(version));
}

TEST(UpdateChecker, ReadsTheLastCheckOnlyFromAFiniteNumber) {
  const struct {
    nlohmann::json stored;
    std::optional<Instant> lastCheck;
  } cases[] = {
      {march - 60, Instant(march - 60)},
      {1'700'000'000, Instant(1'700'000'000)},
      {"yesterday", std::nullopt},
      {true, std::nullopt},
      {nullptr, std::nullopt},
      {nlohmann::json::array({march}), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
  };
  for (const auto& c : cases) {
    CheckerFixture fixture(nlohmann::json{{"updateLastCheck", c.stored}});
    EXPECT_EQ(fixture.checker().lastCheck(), c.lastCheck) << c.stored.dump();
  }
}

TEST(UpdateChecker, TheStoredManifestBringsTheOfferBackWithoutAFetch) {
  CheckerFixture restarted(nlohmann::json{{"updateLastSeen", storedManifest("v1.5")}});
  EXPECT_EQ(restarted.checker().available(), info("v1.5"));
  EXPECT_EQ(restarted.checker().offer(true), info("v1.5"));
  EXPECT_EQ(restarted.checker().offer(false), std::nullopt);
  EXPECT_EQ(restarted.checker().lastSeenVersion(), "v1.5");
  EXPECT_TRUE(restarted.fetcher->calls.empty());

  CheckerFixture updated(nlohmann::json{{"updateLastSeen", storedManifest("v1.5")}});
  updated.current = "1.5.0";
  EXPECT_EQ(updated.checker().available(), std::nullopt);
  EXPECT_EQ(updated.checker().lastSeenVersion(), "v1.5");
}

TEST(UpdateChecker, AStoredManifestIsVettedLikeAnAnswer) {
  nlohmann::json huge = storedManifest("1.5");
  huge["notes"] = {{"en", std::string(UpdateCheck::maxBytes, 'x')}};
  const nlohmann::json dropped[] = {
      nlohmann::json::parse(manifest("1.5", "https://updates.elsewhere.test/dl")),
      nlohmann::json::parse(manifest("1.5", "http://127.0.0.1:9090/dl")),
      manifest("1.5"),  // a text, not the nested object
      huge,
      nlohmann::json{{"version", "latest"}, {"url", "http://127.0.0.1:8080/dl"}},
  };
  for (const auto& stored : dropped) {
    CheckerFixture fixture(nlohmann::json{{"updateLastSeen", stored}});
    EXPECT_EQ(fixture.checker().available(), std::nullopt) << stored.dump().substr(0, 100);
    EXPECT_EQ(fixture.checker().lastSeenVersion(), std::nullopt);
  }
}

TEST(UpdateChecker, EachOutcomeGivesItsResultAndLine) {
  const std::string tooLarge = manifest("1.5") + std::string(UpdateCheck::maxBytes, ' ');
  const std::optional<UpdateInfo> earlier = info("1.4.9");
  const struct {
    UpdateFetcher::Result fetched;
    Result result;
    std::string text;
    std::optional<UpdateInfo> available;
    std::optional<std::string> lastSeen;
  } cases[] = {
      {UpdateFetcher::Failure{"Couldn't connect to server"}, Result::failed(),
       "failed: Couldn't connect to server", earlier, "1.4.9"},
      {UpdateFetcher::Failure{"answer larger than 65536 bytes"}, Result::failed(),
       "failed: answer larger than 65536 bytes", earlier, "1.4.9"},
      {FakeUpdateFetcher::answer(manifest("1.5"), 500), Result::failed(), "failed: HTTP 500",
       earlier, "1.4.9"},
      {FakeUpdateFetcher::answer(manifest("1.5"), 302), Result::failed(), "failed: HTTP 302",
       earlier, "1.4.9"},
      {FakeUpdateFetcher::answer("", 0), Result::failed(), "failed: HTTP 0", earlier, "1.4.9"},
      {FakeUpdateFetcher::answer(tooLarge), Result::failed(), "failed: too large", earlier,
       "1.4.9"},
      {FakeUpdateFetcher::answer("<html>"), Result::failed(), "failed: unreadable answer", earlier,
       "1.4.9"},
      {FakeUpdateFetcher::answer(manifest("1.5", "https://updates.elsewhere.test/dl")),
       Result::failed(), "failed: unreadable answer", earlier, "1.4.9"},
      {FakeUpdateFetcher::answer(manifest("v1.5")), Result::newer("v1.5"), "ok newer=v1.5",
       info("v1.5"), "v1.5"},
      {FakeUpdateFetcher::answer(manifest("1.4.2")), Result::upToDate(), "ok", std::nullopt,
       "1.4.2"},
      {FakeUpdateFetcher::answer(manifest("1.0")), Result::upToDate(), "ok", std::nullopt, "1.0"},
  };
  for (const auto& c : cases) {
    CheckerFixture fixture(nlohmann::json{{"updateLastSeen", storedManifest("1.4.9")}});
    ASSERT_EQ(fixture.checker().available(), earlier);
    fixture.fetcher->answers.push_back(c.fetched);
    EXPECT_EQ(fixture.check(), c.result) << c.text;
    EXPECT_EQ(fixture.lines(),
              std::vector<std::string>{
                  "2025-03-01T09:00:00Z\tupdateCheck\t-\t-\tGET latest.json\t" + c.text});
    EXPECT_EQ(fixture.checker().available(), c.available) << c.text;
    EXPECT_EQ(fixture.checker().lastSeenVersion(), c.lastSeen) << c.text;
    EXPECT_EQ(fixture.checker().lastCheck(), Instant(march)) << c.text;
    EXPECT_EQ(fixture.defaults.object("updateLastCheck"), nlohmann::json(march)) << c.text;
    EXPECT_FALSE(fixture.checker().checking());
    EXPECT_EQ(fixture.defaults.object("updateLastSeen"), storedManifest(*c.lastSeen))
        << "kept on a failure, replaced by a manifest read: " << c.text;
  }
}

TEST(UpdateChecker, AsksTheFetcherForItsSiteAsTheRunningVersion) {
  CheckerFixture fixture;
  fixture.check();
  ASSERT_EQ(fixture.fetcher->calls.size(), 1u);
  EXPECT_EQ(fixture.fetcher->calls[0].site, site);
  EXPECT_EQ(fixture.fetcher->calls[0].userAgent, "Tovabrook/1.4.2");
  EXPECT_EQ(fixture.executor.lastBackgroundPriority(), Executor::Priority::utility);
}

TEST(UpdateChecker, TheStartOfTheCheckIsRecordedBeforeTheFetch) {
  CheckerFixture fixture;
  fixture.checker().checkNow();
  EXPECT_TRUE(fixture.checker().checking());
  EXPECT_EQ(fixture.checker().lastCheck(), Instant(march));
  EXPECT_EQ(fixture.defaults.object("updateLastCheck"), nlohmann::json(march));
  EXPECT_TRUE(fixture.fetcher->calls.empty());
  fixture.executor.drain();
  EXPECT_FALSE(fixture.checker().checking());
}

TEST(UpdateChecker, ACheckWhileOneRunsFailsAtOnceWithoutALine) {
  CheckerFixture fixture;
  fixture.fetcher->answers.push_back(FakeUpdateFetcher::answer(manifest("v1.5")));
  std::vector<Result> results;
  fixture.checker().checkNow([&](const Result& r) { results.push_back(r); });
  fixture.shift = 30;
  fixture.checker().checkNow([&](const Result& r) { results.push_back(r); });
  EXPECT_EQ(results, std::vector<Result>{Result::failed()});
  EXPECT_EQ(fixture.checker().lastCheck(), Instant(march)) << "the second changed nothing";
  fixture.executor.drain();
  EXPECT_EQ(results, (std::vector<Result>{Result::failed(), Result::newer("v1.5")}));
  EXPECT_EQ(fixture.fetcher->calls.size(), 1u);
  EXPECT_EQ(fixture.lines().size(), 1u);
}

TEST(UpdateChecker, ADevBuildIsNeverOffered) {
  CheckerFixture fixture;
  fixture.current = "dev";
  for (const char* version : {"1.5", "v999", "0.0.1"}) {
    fixture.fetcher->answers.push_back(FakeUpdateFetcher::answer(manifest(version)));
    EXPECT_EQ(fixture.check(), Result::upToDate()) << version;
    EXPECT_EQ(fixture.checker().available(), std::nullopt);
  }
  EXPECT_EQ(fixture.fetcher->calls[0].userAgent, "Tovabrook/dev");
}

TEST(UpdateChecker, AManifestForANewerSystemIsOfferedOnlyWhereTheSystemIsKnownToRunIt) {
  const std::string needs26 = nlohmann::json{
      {"version", "1.5"},
      {"url", "http://127.0.0.1:8080/dl"},
      {"minimumMacOS", "26"}}.dump();
  const struct {
    std::optional<OSVersion> os;
    Result result;
  } cases[] = {
      {OSVersion{15, 7, 0}, Result::upToDate()},
      {OSVersion{26, 0, 1}, Result::newer("1.5")},
      {std::nullopt, Result::newer("1.5")},
  };
  for (const auto& c : cases) {
    CheckerFixture fixture;
    fixture.os = c.os;
    fixture.fetcher->answers.push_back(FakeUpdateFetcher::answer(needs26));
    EXPECT_EQ(fixture.check(), c.result);
  }
}

TEST(UpdateChecker, WithoutALogTheCheckRunsTheSameAndWritesNoLine) {
  CheckerFixture fixture;
  fixture.log = nullptr;
  fixture.fetcher->answers.push_back(FakeUpdateFetcher::answer(manifest("v1.5")));
  EXPECT_EQ(fixture.check(), Result::newer("v1.5"));
  EXPECT_EQ(fixture.checker().available(), info("v1.5"));
  EXPECT_FALSE(std::filesystem::exists(fixture.dir.path() / "actions.log"));
}

TEST(UpdateChecker, TellsItsObserverOnlyOfRealChanges) {
  CheckerFixture fixture;
  struct Seen {
    std::optional<UpdateInfo> available;
    bool checking;
    std::optional<Instant> lastCheck;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  UpdateChecker& checker = fixture.checker();
  checker.observe([&] {
    seen.push_back({checker.available(), checker.checking(), checker.lastCheck()});
  });
  const Instant start(march);
  for (int round = 0; round < 2; ++round)
    fixture.fetcher->answers.push_back(FakeUpdateFetcher::answer(manifest("v1.5")));
  fixture.check();
  EXPECT_EQ(seen, (std::vector<Seen>{{std::nullopt, true, std::nullopt},
                                     {std::nullopt, true, start},
                                     {info("v1.5"), true, start},
                                     {info("v1.5"), false, start}}));
  seen.clear();
  fixture.check();
  EXPECT_EQ(seen, (std::vector<Seen>{{info("v1.5"), true, start}, {info("v1.5"), false, start}}))
      << "the same start and the same offer tell nothing";
  seen.clear();
  fixture.checker().checkNow();
  fixture.checker().checkNow();
  EXPECT_EQ(seen.size(), 1u) << "a refused check tells nothing";
}

TEST(UpdateChecker, TheLoopChecksAtOnceAndThenOnlyADayAfterTheLastAttempt) {
  CheckerFixture fixture;
  fixture.fetcher->answers.push_back(FakeUpdateFetcher::answer("", 500));
  fixture.fetcher->answers.push_back(FakeUpdateFetcher::answer(manifest("v1.5")));
  fixture.checker().start([] { return true; }, 3600);
  fixture.executor.drain();
  EXPECT_EQ(fixture.fetcher->calls.size(), 1u);
  EXPECT_EQ(fixture.lines(),
            std::vector<std::string>{"2025-03-01T09:00:00Z\tupdateCheck\t-\t-\tGET latest.json\t"
                                     "failed: HTTP 500"});
  fixture.executor.advance(86'399);
  EXPECT_EQ(fixture.fetcher->calls.size(), 1u) << "no retry before a day";
  fixture.executor.advance(1);
  EXPECT_EQ(fixture.fetcher->calls.size(), 2u);
  EXPECT_EQ(fixture.checker().available(), info("v1.5"));
  EXPECT_EQ(fixture.executor.pendingTimers(), 1u);
}

TEST(UpdateChecker, TheLoopAsksItsPredicateAtEveryPass) {
  CheckerFixture fixture;
  bool enabled = false;
  int asked = 0;
  fixture.checker().start(
      [&] {
        ++asked;
        return enabled;
      },
      3600);
  fixture.executor.advance(5 * 3600);
  EXPECT_EQ(asked, 6);
  EXPECT_TRUE(fixture.fetcher->calls.empty()) << "switched off, the loop fetches nothing";
  EXPECT_EQ(fixture.checker().lastCheck(), std::nullopt);
  enabled = true;
  fixture.executor.advance(3600);
  EXPECT_EQ(fixture.fetcher->calls.size(), 1u);
}

TEST(UpdateChecker, ALastCheckInTheFutureOrOfAnotherTypeMakesTheFirstPassCheck) {
  for (const nlohmann::json& stored : {nlohmann::json(march + 3600), nlohmann::json("yesterday")}) {
    CheckerFixture fixture(nlohmann::json{{"updateLastCheck", stored}});
    fixture.checker().start([] { return true; }, 3600);
    fixture.executor.drain();
    EXPECT_EQ(fixture.fetcher->calls.size(), 1u) << stored.dump();
  }
  CheckerFixture recent(nlohmann::json{{"updateLastCheck", march - 3600}});
  recent.checker().start([] { return true; }, 3600);
  recent.executor.drain();
  EXPECT_TRUE(recent.fetcher->calls.empty());
}

TEST(UpdateChecker, ASecondStartIsIgnoredAndAStartAfterAStopIsANewLoop) {
  CheckerFixture fixture;
  int firstAsked = 0;
  int secondAsked = 0;
  fixture.checker().start(
      [&] {
        ++firstAsked;
        return true;
      },
      3600);
  fixture.checker().start(
      [&] {
        ++secondAsked;
        return true;
      },
      60);
  fixture.executor.drain();
  EXPECT_EQ(fixture.executor.pendingTimers(), 1u);
  fixture.executor.advance(3600);
  EXPECT_EQ(firstAsked, 2);
  EXPECT_EQ(secondAsked, 0);

  fixture.checker().stop();
  EXPECT_EQ(fixture.executor.pendingTimers(), 0u);
  fixture.executor.advance(86'400);
  EXPECT_EQ(fixture.fetcher->calls.size(), 1u) << "no pass while stopped";
  fixture.checker().start(
      [&] {
        ++secondAsked;
        return true;
      },
      60);
  fixture.executor.drain();
  EXPECT_EQ(secondAsked, 1);
  EXPECT_EQ(fixture.fetcher->calls.size(), 2u) << "due, so the new loop's first pass checks";
  fixture.executor.advance(60);
  EXPECT_EQ(secondAsked, 2);
  EXPECT_EQ(fixture.executor.pendingTimers(), 1u);
}

TEST(UpdateChecker, StoppingLetsARunningCheckCompleteAndSchedulesNoPass) {
  CheckerFixture fixture;
  fixture.fetcher->answers.push_back(FakeUpdateFetcher::answer(manifest("v1.5")));
  fixture.checker().start([] { return true; }, 3600);
  ASSERT_TRUE(fixture.checker().checking());
  fixture.checker().stop();
  fixture.executor.drain();
  EXPECT_EQ(fixture.checker().available(), info("v1.5"));
  EXPECT_EQ(fixture.lines().size(), 1u);
  EXPECT_EQ(fixture.executor.pendingTimers(), 0u);
}

TEST(UpdateChecker, NothingRunsAgainstAGoneCheckerAndItsFetchIsAbandoned) {
  struct Watching : FakeUpdateFetcher {
    Result fetch(const std::optional<UpdateSite>& where, const std::string& agent,
                 const Executor::Cancellation& abandoned) override {
      abandonedWhenAsked = abandoned.isCancelled();
      return FakeUpdateFetcher::fetch(where, agent, abandoned);
    }
    std::optional<bool> abandonedWhenAsked;
  };
  CheckerFixture fixture;
  auto watching = std::make_shared<Watching>();
  fixture.fetcher = watching;
  watching->answers.push_back(FakeUpdateFetcher::answer(manifest("v1.5")));
  bool done = false;
  fixture.checker().start([] { return true; }, 3600);
  fixture.checker().checkNow([&](const Result&) { done = true; });  // refused: the loop's runs
  done = false;
  fixture.destroy();
  fixture.executor.advance(2 * 86'400);
  EXPECT_EQ(watching->abandonedWhenAsked, true);
  EXPECT_FALSE(done);
  EXPECT_TRUE(fixture.lines().empty());
}

TEST(UpdateChecker, WithoutAnUpdateHostTheLiveFetcherLogsAndConnectsNowhere) {
  LoopbackHTTPServer server;
  CheckerFixture fixture;
  UpdateChecker checker(
      {std::make_shared<CurlUpdateFetcher>(), "1.4.2", std::nullopt, fixture.defaults,
       [] { return Instant(march); }, fixture.log, std::nullopt},
      fixture.executor);
  std::optional<Result> result;
  checker.checkNow([&](const Result& r) { result = r; });
  fixture.executor.drain();
  EXPECT_EQ(result, Result::failed());
  EXPECT_EQ(fixture.lines(),
            std::vector<std::string>{"2025-03-01T09:00:00Z\tupdateCheck\t-\t-\tGET latest.json\t"
                                     "failed: no update host"});
  EXPECT_EQ(server.connections(), 0);
}

}  // namespace
