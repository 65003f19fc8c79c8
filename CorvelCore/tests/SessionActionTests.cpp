/*
 * Checks small value types around opening and handling a session: the action with its payload, the
 * open mode and its texts, the result of opening the desktop app, and the quick menu built from a
 * session's state. The first three are compared by value and by exact text, and the menu test runs
 * over the sample states.
 */
#include <gtest/gtest.h>

#include "CorvelStateSamples.h"
#include "Session/DesktopAppOpen.h"
#include "Session/OpenMode.h"
#include "Session/QuickActions.h"
#include "Session/SessionAction.h"

namespace {

TEST(SessionAction, EqualityComparesCaseAndEveryPayloadField) {
  const auto base = SessionAction::create("/w", "job", false);
  EXPECT_EQ(base, SessionAction::create("/w", "job", false));
  // Each line changes one payload field, so an equality that skipped a field would fail here.
  EXPECT_NE(base, SessionAction::create("/w", "job", true));
  EXPECT_NE(base, SessionAction::create("/x", "job", false));
  EXPECT_NE(base, SessionAction::create("/w", "job2", false));
  EXPECT_EQ(SessionAction::wake(), SessionAction::wake());
  EXPECT_NE(SessionAction::sleep(), SessionAction::wake());
  // Both sides have nothing in their payload, so only the kind can tell them apart.
  EXPECT_NE(SessionAction::enter(), SessionAction::create("", "", false));
  EXPECT_EQ(base.cwd(), "/w");
  EXPECT_EQ(base.name(), "job");
  EXPECT_EQ(toString(SessionAction::letGo().kind()), "letGo");
}

TEST(OpenMode, ExactTextsInOrder) {
  const auto modes = allCases<OpenMode>();
  // An assertion and not an expectation, as the lines below index three elements.
  ASSERT_EQ(modes.size(), 3u);
  EXPECT_EQ(toString(modes[0]), "app");
  EXPECT_EQ(toString(modes[1]), "terminal");
  EXPECT_EQ(toString(modes[2]), "web");
  EXPECT_EQ(fromString<OpenMode>("web"), OpenMode::web);
  // Texts match by exact case, and an unknown or empty one gives nullopt, not a default mode.
  EXPECT_EQ(fromString<OpenMode>("App"), std::nullopt);
  EXPECT_EQ(fromString<OpenMode>(""), std::nullopt);
}

TEST(DesktopAppOpen, DidOpenAndLogText) {
  const std::vector<std::tuple<DesktopAppOpen, bool, std::string_view>> cases = {
      {DesktopAppOpen::opened(true), true, "opened front=yes"},
      {DesktopAppOpen::opened(false), true, "opened front=no"},
      {DesktopAppOpen::failed(), false, "failed"},
      {DesktopAppOpen::notInstalled(), false, "notInstalled"},
  };
  // Having opened counts as success whether or not the app came to the front; only the log text
  // and equality show the difference.
  for (const auto& [result, didOpen, logText] : cases) {
    EXPECT_EQ(result.didOpen(), didOpen) << logText;
    EXPECT_EQ(result.logText(), logText);
  }
  EXPECT_NE(DesktopAppOpen::opened(true), DesktopAppOpen::opened(false));
  EXPECT_EQ(DesktopAppOpen::opened(false), DesktopAppOpen::opened(false));
  EXPECT_NE(DesktopAppOpen::failed(), DesktopAppOpen::notInstalled());
}

TEST(QuickActions, WakeOnlyForSleepingAndUnknown) {
  const std::vector<SessionAction> enterOnly = {SessionAction::enter()};
  const std::vector<SessionAction> enterAndWake = {SessionAction::enter(), SessionAction::wake()};
  for (const auto& state : everyCorvelState()) {
    const auto kind = state.kind();
    // A session of unknown kind is offered wake as well, so it isn't left with enter alone. Enter
    // stays first in both menus, because the lists are compared in order.
    const bool sleeping = kind == CorvelState::Kind::asleep ||
                          kind == CorvelState::Kind::deepSleep ||
                          kind == CorvelState::Kind::unknown;
    EXPECT_EQ(QuickActions::menu(state), sleeping ? enterAndWake : enterOnly) << toString(kind);
  }
}

}  // namespace
