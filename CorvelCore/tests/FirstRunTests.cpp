/*
 * Checks two decisions made around the first launch: which onboarding mode a set of facts leads
 * to, and which of two tools are present. Both work on values and a function passed in, so no real
 * settings or folders are read. The welcome is decided first; the Codex question can come only
 * once it is over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Onboarding/FirstRun.h"
#include "Onboarding/ToolPresence.h"

namespace {

using FirstRun::Facts;
using FirstRun::Mode;

const Instant earlier(1'700'000'000);

TEST(FirstRun, WelcomeOnTheFirstLaunchOrAfterItWasClosedUnfinished) {
  EXPECT_EQ(FirstRun::mode(Facts{}), Mode::welcome);
  EXPECT_EQ(FirstRun::mode(Facts{.lastLaunch = earlier, .welcomeClosed = true}), Mode::welcome);
  // Codex facts never stand before the welcome.
  EXPECT_EQ(FirstRun::mode(Facts{.codexPresent = true}), Mode::welcome);
  // Once launched before, the welcome comes back only when it was closed unfinished.
  EXPECT_EQ(FirstRun::mode(Facts{.lastLaunch = earlier}), Mode::none);
}

// Either the consent or a finished welcome outweighs welcomeClosed. The second check has no last
// launch either, which would otherwise bring up the welcome.
TEST(FirstRun, TheHookConsentEndsTheWelcome) {
  EXPECT_EQ(FirstRun::mode(Facts{.hookConsentShown = true, .welcomeClosed = true}), Mode::none);
  EXPECT_EQ(FirstRun::mode(Facts{.hookConsentShown = true}), Mode::none);
  EXPECT_EQ(FirstRun::mode(Facts{.welcomeDone = true, .welcomeClosed = true}), Mode::none);
}

TEST(FirstRun, AfterTheWelcomeTheCodexQuestionComesOnce) {
  struct Case {
    bool present;
    bool asked;
    bool installed;
    Mode mode;
  };
  // Each row after the first changes one fact of it, and that one change is enough to drop the
  // question.
  for (const auto& [present, asked, installed, mode] :
       {Case{true, false, false, Mode::codexOnly}, Case{false, false, false, Mode::none},
        Case{true, true, false, Mode::none}, Case{true, false, true, Mode::none}}) {
    const Facts facts{.welcomeDone = true,
                      .lastLaunch = earlier,
                      .codexAskShown = asked,
                      .codexPresent = present,
                      .codexHookInstalled = installed};
    EXPECT_EQ(FirstRun::mode(facts), mode) << present << asked << installed;
  }
  EXPECT_EQ(FirstRun::mode(Facts{.hookConsentShown = true, .codexPresent = true}), Mode::codexOnly);
}

TEST(ToolPresence, FromThePathTheAppOrTheHomeFolders) {
  std::vector<std::string> asked;
  // Builds an existence check over a fixed set of paths and records each path asked for. The set
  // is captured by copy because the parameter is gone once this lambda returns.
  auto existing = [&](std::set<std::string> paths) {
    return [&asked, paths](const std::string& path) {
      asked.push_back(path);
      return paths.contains(path);
    };
  };
  EXPECT_EQ(ToolPresence::detect("/home/u", false, false, false, existing({})),
            (ToolPresence::Found{false, false}));
  // Checked right after the first call, because asked is never cleared and later calls add to it.
  EXPECT_EQ(asked, (std::vector<std::string>{"/home/u/.claude", "/home/u/.codex"}));

  EXPECT_EQ(ToolPresence::detect("/home/u", false, false, false, existing({"/home/u/.claude"})),
            (ToolPresence::Found{true, false}));
  // The home folder's trailing slash must not be doubled, or the path would not match the set.
  EXPECT_EQ(ToolPresence::detect("/home/u/", false, false, false, existing({"/home/u/.codex"})),
            (ToolPresence::Found{false, true}));
  EXPECT_EQ(ToolPresence::detect("/home/u", true, true, false, existing({})),
            (ToolPresence::Found{true, true}));
  // The third flag alone is enough for the second tool, with no folder present.
  EXPECT_EQ(ToolPresence::detect("/home/u", false, false, true, existing({})),
            (ToolPresence::Found{false, true}));
}

}  // namespace
