#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Characters/CharacterAssigner.h"
#include "Claude/Reconciler.h"
#include "Store/WakeCoordinator.h"

namespace {

const std::string sessionId = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(ReconcilerPlaceholder, BlankIdPrefixAndShortIdNames) {
  struct Case {
    const char* name;
    std::optional<std::string> shortId;
    bool placeholder;
  };
  const std::vector<Case> cases = {
      {"", std::nullopt, true},
      {" \n\t\u3000", std::nullopt, true},  // an ideographic space is white space too
      {"0f8fad5b", std::nullopt, true},
      {" 0f8fad5b \n", std::nullopt, true},
      {"0F8FAD5B", std::nullopt, false},
      {"0f8fad5", std::nullopt, false},
      {"0f8fad5b-d9cb", std::nullopt, false},
      {"a1b2c3d4", std::nullopt, false},
      {"a1b2c3d4", "a1b2c3d4", true},
      {" a1b2c3d4\n", "a1b2c3d4", true},
      {"A1B2C3D4", "a1b2c3d4", false},
      {"fix the login page", "a1b2c3d4", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Reconciler::isPlaceholderName(c.name, sessionId, c.shortId), c.placeholder)
        << '"' << c.name << "\" short " << c.shortId.value_or("none");
}

TEST(ReconcilerPlaceholder, TheIdAndShortIdAreTakenAsTheyStand) {
  // A short id is compared whole, and an id shorter than 8 characters is its own prefix.
  EXPECT_TRUE(Reconciler::isPlaceholderName("abc", "abc", std::nullopt));
  EXPECT_FALSE(Reconciler::isPlaceholderName("abc", " abc", std::nullopt));
  EXPECT_FALSE(Reconciler::isPlaceholderName("a1b2", sessionId, " a1b2 "));
  // Characters are user-perceived: eight of them may span many more bytes.
  const std::string flags = "🇰🇷🇰🇷🇰🇷🇰🇷🇰🇷🇰🇷🇰🇷🇰🇷-rest";
  EXPECT_TRUE(Reconciler::isPlaceholderName("🇰🇷🇰🇷🇰🇷🇰🇷🇰🇷🇰🇷🇰🇷🇰🇷", flags, std::nullopt));
}

TEST(ReconcilerPlaceholder, TheDesktopAppsLocalSessionLabel) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"local session", true},     {"Local Session", true},    {"  Local Session (2) ", true},
      {"\nLOCAL SESSION\t", true}, {"local session (", true},  {"local session (my notes)", true},
      {"local session(", false},   {"local sessions", false},  {"my local session", false},
      {"local  session", false},   {"local session 2", false}, {"", false},
  };
  for (const auto& [name, want] : cases)
    EXPECT_EQ(Reconciler::isDesktopPlaceholderName(name), want) << '"' << name << '"';
}

TEST(ReconcilerPlaceholder, TheDesktopLabelCountsOnlyForADesktopRecord) {
  struct Case {
    const char* name;
    std::optional<SessionOrigin> origin;
    bool placeholder;
  };
  const std::vector<Case> cases = {
      {"Local Session (3)", SessionOrigin::desktop, true},
      {"Local Session (3)", SessionOrigin::terminal, false},
      {"Local Session (3)", std::nullopt, false},
      {"0f8fad5b", std::nullopt, true},
      {"0f8fad5b", SessionOrigin::ide, true},
      {"a1b2c3d4", SessionOrigin::desktop, true},
      {"refactor", SessionOrigin::desktop, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Reconciler::isPlaceholderRecordName(c.name, c.origin, sessionId, "a1b2c3d4"),
              c.placeholder)
        << c.name;
}

TEST(ReconcilerPlaceholder, LastComponent) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"/a/b", "b"}, {"/a/b/", "b"}, {"/a/b//", "b"},        {"b", "b"},
      {"", ""},      {"/", "/"},     {"~/src/토바", "토바"},
  };
  for (const auto& [path, want] : cases)
    EXPECT_EQ(Reconciler::lastComponent(path), want) << '"' << path << '"';
}

JobRecord job(const std::string& shortId, const std::string& session, JobState state,
              std::optional<double> updatedAt = std::nullopt) {
  return JobRecord{.shortId = shortId,
                   .sessionId = session,
                   .state = state,
                   .updatedAt = updatedAt ? std::optional(Instant(*updatedAt)) : std::nullopt};
}

TEST(ReconcilerJobs, TheAliveStates) {
  for (JobState state : allCases<JobState>()) {
    const bool alive = state == JobState::starting || state == JobState::running ||
                       state == JobState::resuming || state == JobState::working ||
                       state == JobState::blocked;
    EXPECT_EQ(WakeCoordinator::aliveStates.contains(state), alive) << toString(state);
  }
}

TEST(ReconcilerJobs, OneJobPerSessionByStateThenByDate) {
  struct Case {
    const char* what;
    JobRecord first;  // the lower short id
    JobRecord second;
    const char* chosen;
  };
  const std::vector<Case> cases = {
      {"a running job beats a stopped one", job("a", "S", JobState::done, 50),
       job("b", "S", JobState::running, 10), "b"},
      {"a stopped job never beats a running one", job("a", "S", JobState::working, 10),
       job("b", "S", JobState::done, 50), "a"},
      {"both running: the strictly later one", job("a", "S", JobState::blocked, 10),
       job("b", "S", JobState::starting, 11), "b"},
      {"both stopped: the strictly later one", job("a", "S", JobState::failed, 10),
       job("b", "S", JobState::adopted, 11), "b"},
      {"the same date keeps the first", job("a", "S", JobState::done, 10),
       job("b", "S", JobState::done, 10), "a"},
      {"an absent date is the distant past", job("a", "S", JobState::done),
       job("b", "S", JobState::done, 1), "b"},
      {"a later job without a date loses", job("a", "S", JobState::done, 1),
       job("b", "S", JobState::done), "a"},
  };
  for (const auto& c : cases) {
    // Keys other than the short id must not decide the order.
    const std::map<std::string, JobRecord> jobs{{"z", c.first}, {"y", c.second}};
    const auto chosen = Reconciler::jobsBySession(jobs);
    ASSERT_EQ(chosen.size(), 1u) << c.what;
    EXPECT_EQ(chosen.at("S").shortId, c.chosen) << c.what;
  }
}

TEST(ReconcilerJobs, JobsOfDifferentSessionsAreKeptApart) {
  const std::map<std::string, JobRecord> jobs{{"1", job("a", "S", JobState::done)},
                                              {"2", job("b", "T", JobState::running)}};
  const auto chosen = Reconciler::jobsBySession(jobs);
  EXPECT_EQ(chosen.at("S").shortId, "a");
  EXPECT_EQ(chosen.at("T").shortId, "b");
}

SessionEntry session(const std::string& id) { return SessionEntry{.id = id, .name = id}; }

CharacterAssignment drawnFor(const std::string& id,
                             const std::unordered_set<CharacterAssignment>& inUse = {},
                             const std::optional<CharacterAssignment>& previous = std::nullopt) {
  return CharacterAssigner::assign(id, inUse, previous, CharacterID::drawn());
}

TEST(ReconcilerCharacters, AHiddenSessionGivesItsCharacterBackAndGetsItAgainWhenShown) {
  const CharacterAssignment mochi{CharacterID::mochi, 0};
  Reconciler::Entries entries{{"a", session("a")}};
  entries["a"].character = mochi;
  entries["a"].hidden = true;
  Reconciler::assignCharacters(entries, false);
  EXPECT_EQ(entries["a"].character, std::nullopt);
  EXPECT_EQ(entries["a"].previousCharacter, mochi);

  entries["a"].hidden = false;
  Reconciler::assignCharacters(entries, false);
  EXPECT_EQ(entries["a"].character, mochi);
  EXPECT_EQ(entries["a"].previousCharacter, mochi);  // never cleared here
}

TEST(ReconcilerCharacters, APreviousCharacterTakenMeanwhileIsNotReturned) {
  const CharacterAssignment mochi{CharacterID::mochi, 0};
  Reconciler::Entries entries{{"a", session("a")}, {"b", session("b")}};
  entries["a"].previousCharacter = mochi;
  entries["b"].character = mochi;
  Reconciler::assignCharacters(entries, false);
  EXPECT_NE(entries["a"].character, mochi);
  EXPECT_EQ(entries["a"].character, drawnFor("a", {mochi}, mochi));
}

TEST(ReconcilerCharacters, NewSessionsInOnePassNeverShare) {
  // Find two ids that hash to the same dessert, so that the second must move on.
  std::string first = "s0";
  std::string second;
  for (int i = 1; second.empty(); ++i)
    if (drawnFor("s" + std::to_string(i)) == drawnFor(first)) second = "s" + std::to_string(i);
  Reconciler::Entries entries{{first, session(first)}, {second, session(second)}};
  Reconciler::assignCharacters(entries, false);
  const auto& low = first < second ? entries[first] : entries[second];
  const auto& high = first < second ? entries[second] : entries[first];
  EXPECT_EQ(low.character, drawnFor(low.id));
  EXPECT_EQ(high.character, drawnFor(high.id, {*low.character}));
  EXPECT_NE(low.character, high.character);
}

TEST(ReconcilerCharacters, UnconfirmedCodexWaitsForTheFlagOrTheConfirmation) {
  Reconciler::Entries entries{{"codex:t", session("codex:t")}};
  entries["codex:t"].provider = SessionProvider::codex;
  entries["codex:t"].codexConfirmed = false;
  Reconciler::assignCharacters(entries, false);
  EXPECT_EQ(entries["codex:t"].character, std::nullopt);
  Reconciler::assignCharacters(entries, true);
  EXPECT_EQ(entries["codex:t"].character, drawnFor("codex:t"));

  entries["codex:t"].character.reset();
  entries["codex:t"].codexConfirmed = true;
  Reconciler::assignCharacters(entries, false);
  EXPECT_EQ(entries["codex:t"].character, drawnFor("codex:t"));
}

TEST(ReconcilerCharacters, AHeldCharacterIsKeptEvenWhenShared) {
  const CharacterAssignment mochi{CharacterID::mochi, 0};
  Reconciler::Entries entries{{"a", session("a")}, {"b", session("b")}};
  entries["a"].character = mochi;
  entries["b"].character = mochi;
  Reconciler::assignCharacters(entries, false);
  EXPECT_EQ(entries["a"].character, mochi);
  EXPECT_EQ(entries["b"].character, mochi);
}

TEST(ReconcilerCharacters, AHiddenSessionWithoutACharacterGetsNone) {
  Reconciler::Entries entries{{"a", session("a")}};
  entries["a"].hidden = true;
  Reconciler::assignCharacters(entries, false);
  EXPECT_EQ(entries["a"].character, std::nullopt);
  EXPECT_EQ(entries["a"].previousCharacter, std::nullopt);
}

TEST(ReconcilerCharacters, WithEveryDessertTakenANewSessionGetsAHigherVariant) {
  Reconciler::Entries entries;
  for (CharacterID base : CharacterID::drawn()) {
    const std::string id = "held-" + std::to_string(static_cast<int>(base));
    entries[id] = session(id);
    entries[id].character = CharacterAssignment{base, 0};
  }
  entries["new"] = session("new");
  Reconciler::assignCharacters(entries, false);
  ASSERT_TRUE(entries["new"].character);
  EXPECT_GE(entries["new"].character->variant, 1);
}

}  // namespace
