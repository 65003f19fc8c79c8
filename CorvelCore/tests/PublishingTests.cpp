/*
 * Exercises the pure publish step that turns session entries and observations into the lists shown
 * to the user. Publisher holds the inputs and carries states, the kinds seen and the seeded flag
 * from one call to the next, because publish compares the new states with the previous ones to
 * report transitions and state changes. The tests cover that reporting, sorting, screening by
 * visibility, and how each displayed field is derived. Times are passed in as offsets from a fixed
 * start, so no clock is read. The last tests call the helper functions directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CorvelStateSamples.h"
#include "Store/Publishing.h"

namespace {

using Publishing::Entries;
using Publishing::Observations;

constexpr Instant start(1'700'000'000);

// The store's fields around the pure publish, carried from one publish to the next.
struct Publisher {
  Entries entries;
  Observations observations;
  Publishing::States lastStates;
  Publishing::KindsSeen kindSeen;
  std::set<std::string> projectIDs;
  Thresholds thresholds;
  SessionVisibility visibility;
  CodexSourceStatus codexSource = CodexSourceStatus::ok;
  std::optional<std::string> scratchRoot;
  // Stays false until the first publish has run, which tells that call that there is nothing
  // earlier to compare with.
  bool seeded = false;

  Publishing::Result publish(Instant now) {
    auto result = Publishing::publish({.entries = entries,
                                       .observations = observations,
                                       .lastStates = lastStates,
                                       .kindSeen = kindSeen,
                                       .projectIDs = projectIDs,
                                       .thresholds = thresholds,
                                       .visibility = visibility,
                                       .codexSource = codexSource,
                                       .scratchRoot = scratchRoot,
                                       .seeded = seeded,
                                       .now = now});
    // Without carrying these over, each call would look like a first sighting: no state change
    // could be found, and stateSince would restart each time.
    lastStates = result.states;
    kindSeen = result.kindSeen;
    seeded = true;
    return result;
  }

  // Visible entries get a default character, since one without is not shown. Hidden entries are
  // left as given. The reference returned lets a test remove the character again afterwards.
  SessionEntry& add(SessionEntry entry) {
    if (!entry.character && !entry.hidden) entry.character = CharacterAssignment{};
    // Copied first because the entry is moved from in the next statement.
    const auto id = entry.id;
    return entries.insert_or_assign(id, std::move(entry)).first->second;
  }

  // Replaces the whole observation of this session, so a test that also needs a job must add it
  // after this call.
  void observeLive(const std::string& id, LiveStatus status, std::string waitingFor = {}) {
    LiveSessionRecord live{.pid = 7, .sessionId = id, .status = status};
    // An empty text leaves waitingFor unset rather than setting it to an empty string.
    if (!waitingFor.empty()) live.waitingFor = waitingFor;
    observations[id] = SessionObservation{.entryId = id, .live = live, .isAlive = true};
  }
  void working(const std::string& id) { observeLive(id, LiveStatus::busy); }
  void waiting(const std::string& id, std::string question) {
    observeLive(id, LiveStatus::waiting, std::move(question));
  }
  // Needs an entry added earlier, as at() throws for an unknown id. An idle record together with a
  // completed turn is what resolves to done.
  void done(const std::string& id) {
    entries.at(id).hasCompletedTurn = true;
    entries.at(id).doneSince = start;
    observeLive(id, LiveStatus::idle);
  }
};

std::vector<std::string> ids(const std::vector<Friend>& friends) {
  std::vector<std::string> result;
  for (const auto& f : friends) result.push_back(f.id);
  return result;
}

std::vector<std::string> transitionIds(const Publishing::Result& result) {
  std::vector<std::string> found;
  for (const auto& t : result.transitions) found.push_back(t.who.id);
  return found;
}

TEST(Publishing, TheFirstPublishReportsNothingEvenForTrouble) {
  Publisher p;
  p.add({.id = "s", .troubleMessage = "boom"});
  p.working("s");
  const auto first = p.publish(start);
  ASSERT_EQ(first.friends.size(), 1u);
  // The trouble message outranks the busy live record, so the session is in trouble although it is
  // working.
  EXPECT_EQ(first.friends[0].state, CorvelState::trouble("boom"));
  EXPECT_TRUE(first.transitions.empty());
  EXPECT_TRUE(first.stateChanges.empty());

  // The session has been in trouble since before anything was reported, and it stays unreported
  // while its rank does not change.
  const auto second = p.publish(start + 2);
  EXPECT_TRUE(second.transitions.empty());  // still the same rank
}

TEST(Publishing, ReportsUrgentTransitionsAndChangesOfKind) {
  Publisher p;
  p.add({.id = "s"});
  p.working("s");
  p.publish(start);

  p.waiting("s", "May I?");
  const auto attention = p.publish(start + 2);
  ASSERT_EQ(attention.transitions.size(), 1u);
  // The transition carries the friend and the state just as the list shows them, so a notification
  // built from it agrees with what is on screen.
  EXPECT_EQ(attention.transitions[0].state, attention.friends[0].state);
  EXPECT_EQ(attention.transitions[0].who, attention.friends[0]);
  ASSERT_EQ(attention.stateChanges.size(), 1u);
  EXPECT_EQ(attention.stateChanges[0].previous, CorvelState::working());
  EXPECT_EQ(attention.stateChanges[0].state.kind(), CorvelState::Kind::needsAttention);

  // Only the question's wording changes. The friend's detail follows it, but the kind is the same,
  // so neither list reports anything.
  p.waiting("s", "Really?");
  const auto textOnly = p.publish(start + 4);
  EXPECT_EQ(textOnly.friends[0].detail, "Really?");
  EXPECT_TRUE(textOnly.transitions.empty());
  EXPECT_TRUE(textOnly.stateChanges.empty());
}

// Both states are urgent, yet moving from one to the other is reported: what the user has to do
// has changed.
TEST(Publishing, TroubleToNeedsAttentionIsATransition) {
  Publisher p;
  p.add({.id = "s", .troubleMessage = "boom"});
  p.working("s");
  p.publish(start);
  // Trouble has to be cleared, or its message would go on deciding the state.
  p.entries.at("s").troubleMessage.reset();
  p.waiting("s", "Answer?");
  const auto result = p.publish(start + 2);
  EXPECT_EQ(transitionIds(result), (std::vector<std::string>{"s"}));
  EXPECT_EQ(result.stateChanges.size(), 1u);
}

TEST(Publishing, ANewSessionInTroubleIsATransitionWithoutAStateChange) {
  Publisher p;
  // An empty publish sets the seeded flag, so the session added next counts as new and not as part
  // of the starting picture.
  p.publish(start);
  p.add({.id = "new", .troubleMessage = "boom"});
  p.working("new");
  const auto result = p.publish(start + 2);
  EXPECT_EQ(transitionIds(result), (std::vector<std::string>{"new"}));
  // A state change needs a previous state to name, and a session seen for the first time has none.
  EXPECT_TRUE(result.stateChanges.empty());
}

// The change from working to waiting would be reported twice over for a visible session. For a
// hidden one it appears in neither list.
TEST(Publishing, LetGoSessionsNeverReport) {
  Publisher p;
  p.add({.id = "past", .hidden = true, .hiddenAt = start});
  p.working("past");
  p.publish(start);
  p.waiting("past", "?");
  const auto result = p.publish(start + 2);
  EXPECT_EQ(ids(result.pastFriends), (std::vector<std::string>{"past"}));
  EXPECT_TRUE(result.transitions.empty());
  EXPECT_TRUE(result.stateChanges.empty());
}

// ask was first seen at 5 and trouble at 3, yet ask leads because its rank is more urgent. The
// four working sessions follow by first sight, 1, 2, 2 and 9, and the tie at 2 is settled by id.
TEST(Publishing, SortsVisibleByUrgencyThenFirstSeenThenId) {
  Publisher p;
  p.add({.id = "work", .firstSeen = Instant(1)});
  p.working("work");
  p.add({.id = "trouble", .firstSeen = Instant(3), .troubleMessage = "x"});
  p.working("trouble");
  p.add({.id = "ask", .firstSeen = Instant(5)});
  p.waiting("ask", "?");
  p.add({.id = "b-late", .firstSeen = Instant(9)});
  p.working("b-late");
  p.add({.id = "c-tie", .firstSeen = Instant(2)});
  p.working("c-tie");
  p.add({.id = "a-tie", .firstSeen = Instant(2)});
  p.working("a-tie");
  const auto result = p.publish(start);
  EXPECT_EQ(ids(result.friends),
            (std::vector<std::string>{"ask", "trouble", "work", "a-tie", "c-tie", "b-late"}));
}

// a-new and b-new share the time 20 and are ordered by id. The session without a time comes after
// all that have one.
TEST(Publishing, SortsLetGoByNewestHiddenAtWithoutOneLast) {
  Publisher p;
  p.add({.id = "old", .hidden = true, .hiddenAt = Instant(10)});
  p.add({.id = "never", .hidden = true});
  p.add({.id = "b-new", .hidden = true, .hiddenAt = Instant(20)});
  p.add({.id = "a-new", .hidden = true, .hiddenAt = Instant(20)});
  const auto result = p.publish(start);
  EXPECT_EQ(ids(result.pastFriends), (std::vector<std::string>{"a-new", "b-new", "old", "never"}));
  EXPECT_EQ(result.pastFriends[0].hiddenAt, Instant(20));
}

TEST(Publishing, BuildsEveryFriendField) {
  Publisher p;
  p.add({.id = "s",
         .name = "api",
         .cwd = "/w/api",
         .origin = SessionOrigin::ide,
         .jobShortId = "job1",
         .remoteControl = true,
         .character = CharacterAssignment{CharacterID::mochi, 2},
         .firstSeen = Instant(1),
         .workingSince = start - 10,
         .hiddenAt = Instant(3),  // kept, but a visible friend shows none
         .backgroundTasksAtStop = 2,
         .ideBundleId = "com.example.ide",
         .stripOut = true});
  // The live record is idle, but two background tasks were left at the last stop, so the state is
  // working and backgroundWork is true. stateSince comes from workingSince.
  p.observeLive("s", LiveStatus::idle);
  // Set after observeLive, which would have overwritten it. The job's detail shows because a
  // working state brings no text of its own.
  p.observations["s"].job = JobRecord{.shortId = "job1", .sessionId = "s", .detail = "step 3"};
  const auto result = p.publish(start);
  ASSERT_EQ(result.friends.size(), 1u);
  EXPECT_EQ(result.friends[0], (Friend{.id = "s",
                                       .name = "api",
                                       .cwd = "/w/api",
                                       .origin = SessionOrigin::ide,
                                       .remoteControl = true,
                                       .character = {CharacterID::mochi, 2},
                                       .state = CorvelState::working(),
                                       .stateSince = start - 10,
                                       .detail = "step 3",
                                       .jobShortId = "job1",
                                       .hiddenAt = std::nullopt,
                                       .backgroundWork = true,
                                       .provider = SessionProvider::claude,
                                       .ideBundleId = "com.example.ide",
                                       .stripOut = true}));
}

// A previous character wins over the current one: prev holds donut but shows mochi. Without a
// previous one the current is used, and with neither, pudding with variant 0 is drawn.
TEST(Publishing, LetGoFriendsTakeTheirPreviousCharacterElseOneToDraw) {
  Publisher p;
  p.add({.id = "prev",
         .character = CharacterAssignment{CharacterID::donut, 0},
         .hidden = true,
         .previousCharacter = CharacterAssignment{CharacterID::mochi, 1}});
  p.add({.id = "own", .character = CharacterAssignment{CharacterID::donut, 3}, .hidden = true});
  p.add({.id = "none", .hidden = true, .hiddenAt = Instant(1)});
  const auto result = p.publish(start);
  std::map<std::string, CharacterAssignment> characters;
  for (const auto& f : result.pastFriends) characters[f.id] = f.character;
  EXPECT_EQ(characters.at("prev"), (CharacterAssignment{CharacterID::mochi, 1}));
  EXPECT_EQ(characters.at("own"), (CharacterAssignment{CharacterID::donut, 3}));
  EXPECT_EQ(characters.at("none"), (CharacterAssignment{CharacterID::pudding, 0}));
  // Past friends show the entry's own hiddenAt, including its absence, unlike visible friends,
  // which show none.
  for (const auto& f : result.pastFriends)
    EXPECT_EQ(f.hiddenAt, p.entries.at(f.id).hiddenAt) << f.id;
}

TEST(Publishing, AVisibleEntryWithoutACharacterIsNeitherShownNorCounted) {
  Publisher p;
  // add() has just filled in a character, so it is taken away again here.
  p.add({.id = "s", .cwd = "/w"}).character.reset();
  const auto shown = p.publish(start);
  EXPECT_TRUE(shown.friends.empty());
  EXPECT_EQ(shown.screenedCount, 0);
  // The state is still resolved and kept, so later publishes have something to compare with.
  EXPECT_TRUE(shown.states.contains("s"));

  p.visibility.hiddenFolders = {"/w"};
  // The folder rule would hide this session, but it would not have been shown anyway, so it must
  // not raise the count of sessions that settings hide.
  EXPECT_EQ(p.publish(start).screenedCount, 0);
}

TEST(Publishing, SkipsMovedAndUnconfirmedCodexEntries) {
  Publisher p;
  p.add({.id = "moved", .movedTo = "next"});
  p.add({.id = "codex:t", .provider = SessionProvider::codex, .codexConfirmed = false});
  const auto ok = p.publish(start);
  EXPECT_TRUE(ok.friends.empty());
  // Skipped entries are not even resolved: they leave no state and no kind behind, unlike screened
  // ones.
  EXPECT_TRUE(ok.states.empty());
  EXPECT_TRUE(ok.kindSeen.empty());

  // With the source missing, the unconfirmed session is shown after all. The moved one remains
  // skipped.
  p.codexSource = CodexSourceStatus::missing;
  EXPECT_EQ(ids(p.publish(start).friends), (std::vector<std::string>{"codex:t"}));
}

TEST(Publishing, TheStatesAndKindsSeenFollowTheResolvedIdsAsTheyComeAndGo) {
  Publisher p;
  // These ids interleave with the second batch, so ids are dropped and inserted at the start, in
  // the middle and at the end of the sorted maps. f drops out by being moved, not erased.
  for (const char* id : {"b", "d", "f", "h"}) p.add({.id = id});
  p.working("d");
  const auto first = p.publish(start);
  p.entries.erase("b");
  p.entries.erase("h");
  p.entries.at("f").movedTo = "g";
  for (const char* id : {"a", "c", "e", "g"}) p.add({.id = id});
  const auto result = p.publish(start + 5);

  const auto keysOf = [](const auto& byId) {
    std::vector<std::string> keys;
    for (const auto& [id, value] : byId) keys.push_back(id);
    return keys;
  };
  // In sorted order, as iterating the maps gives the keys.
  const std::vector<std::string> resolved{"a", "c", "d", "e", "g"};
  EXPECT_EQ(keysOf(result.states), resolved);
  EXPECT_EQ(keysOf(result.kindSeen), resolved);
  // d is the one id present in both rounds, so its state and the time of its kind must come
  // through unchanged.
  EXPECT_EQ(result.states.at("d"), first.states.at("d"));
  EXPECT_EQ(result.kindSeen.at("d"), first.kindSeen.at("d")) << "kept from the first publish";
  EXPECT_EQ(result.kindSeen.at("a").since, start + 5);
}

TEST(Publishing, HiddenFoldersScreenVisibleAndLetGoSessions) {
  Publisher p;
  p.add({.id = "in", .cwd = "/w/a"});
  p.add({.id = "in-nochar", .cwd = "/w/b"}).character.reset();
  p.add({.id = "past-in", .cwd = "/w/a", .hidden = true});
  p.add({.id = "out", .cwd = "/x"});
  p.visibility = SessionVisibility::make(true, true, true, std::vector<std::string>{"/w"}, "");
  const auto result = p.publish(start);
  EXPECT_EQ(ids(result.friends), (std::vector<std::string>{"out"}));
  EXPECT_TRUE(result.pastFriends.empty());
  // Counts "in" alone; in-nochar lies in the hidden folder too but has no character.
  EXPECT_EQ(result.screenedCount, 1);
  EXPECT_EQ(result.screenedPastCount, 1);
  // in, in-nochar, past-in and out.
  EXPECT_EQ(result.states.size(), 4u);  // screened sessions are still followed
}

TEST(Publishing, AHiddenProviderScreensWithoutCountingItsPast) {
  Publisher p;
  p.add({.id = "codex:v", .provider = SessionProvider::codex, .codexPhase = CodexPhase::working});
  p.add({.id = "codex:p", .hidden = true, .provider = SessionProvider::codex});
  p.add({.id = "claude"});
  p.visibility.showCodexSessions = false;
  const auto result = p.publish(start);
  EXPECT_EQ(ids(result.friends), (std::vector<std::string>{"claude"}));
  EXPECT_EQ(result.screenedCount, 1);
  // A hidden folder does count its past sessions, as the test above shows. A hidden provider does
  // not, so codex:p is left out without a trace in the counts.
  EXPECT_EQ(result.screenedPastCount, 0);
}

TEST(Publishing, AnUnreadableCodexSourceShowsNoCodexSession) {
  Publisher p;
  p.add({.id = "codex:v", .provider = SessionProvider::codex});
  p.add({.id = "codex:p", .hidden = true, .provider = SessionProvider::codex});
  p.add({.id = "claude", .hidden = true});
  // Changes the source for the whole publish, but it affects Codex sessions alone: the past Claude
  // session is still listed. The visible Codex session is counted as screened, the past one is
  // not.
  p.codexSource = CodexSourceStatus::unreadable;
  const auto result = p.publish(start);
  EXPECT_TRUE(result.friends.empty());
  EXPECT_EQ(ids(result.pastFriends), (std::vector<std::string>{"claude"}));
  EXPECT_EQ(result.screenedCount, 1);
  EXPECT_EQ(result.screenedPastCount, 0);
}

TEST(Publishing, ProjectSessionsAreScreenedWhileHidden) {
  Publisher p;
  p.add({.id = "project"});
  p.add({.id = "past-project", .hidden = true});
  p.projectIDs = {"project", "past-project"};
  p.visibility.showProjectSessions = false;
  const auto result = p.publish(start);
  EXPECT_TRUE(result.friends.empty());
  EXPECT_EQ(result.screenedCount, 1);
  // As with a hidden provider, the past project session is dropped but not counted.
  EXPECT_EQ(result.screenedPastCount, 0);
}

TEST(Publishing, AnUnreadableSourceKeepsThePreviousState) {
  Publisher p;
  p.add({.id = "s"});
  p.working("s");
  p.publish(start);
  // This observation has no live record. Resolved on its own it would give unknown, as the fresh
  // publisher below shows, so the working state has to come from the previous publish.
  p.observations["s"] = SessionObservation{.entryId = "s", .sourceUnreadable = true};
  const auto kept = p.publish(start + 2);
  EXPECT_EQ(kept.friends[0].state, CorvelState::working());
  EXPECT_TRUE(kept.stateChanges.empty());

  // Without a previous state the resolver decides.
  Publisher fresh;
  fresh.add({.id = "s"});
  fresh.observations["s"] = SessionObservation{.entryId = "s", .sourceUnreadable = true};
  EXPECT_EQ(fresh.publish(start).friends[0].state, CorvelState::unknown());
}

// stateSince for an urgent state is the time its rank was entered. A second question five seconds
// later keeps the first time. Working in between ends the rank, so the third question counts from
// start + 9.
TEST(Publishing, UrgentStatesCountFromWhenTheirRankWasEntered) {
  Publisher p;
  p.add({.id = "s"});
  p.waiting("s", "one?");
  EXPECT_EQ(p.publish(start).friends[0].stateSince, start);
  p.waiting("s", "two?");
  EXPECT_EQ(p.publish(start + 5).friends[0].stateSince, start);
  // The first field is the rank, 0 for needing attention and 3 for working; the second is when it
  // was entered.
  EXPECT_EQ(p.kindSeen.at("s"), (Publishing::KindSeen{0, start}));

  p.working("s");
  p.publish(start + 7);
  EXPECT_EQ(p.kindSeen.at("s"), (Publishing::KindSeen{3, start + 7}));
  p.waiting("s", "three?");
  EXPECT_EQ(p.publish(start + 9).friends[0].stateSince, start + 9);

  // Once the entry is gone, its state and kind go too, so the same id coming back later starts
  // afresh.
  p.entries.erase("s");
  p.publish(start + 11);
  EXPECT_TRUE(p.kindSeen.empty());
  EXPECT_TRUE(p.lastStates.empty());
}

// Both b and c are past sessions in /w, but c is a project session and those are hidden, so
// pastCount is 1. Session a lies in a subfolder of the scratch root and is counted under the root
// itself.
TEST(Publishing, FoldersUseThePastRuleAndEveryEntry) {
  Publisher p;
  p.scratchRoot.emplace("/s/scratch");
  p.add({.id = "a", .cwd = "/s/scratch/one"});
  p.add({.id = "b", .cwd = "/w", .hidden = true});
  p.add({.id = "c", .cwd = "/w", .hidden = true});
  p.projectIDs = {"c"};
  p.visibility.showProjectSessions = false;
  const auto result = p.publish(start);
  EXPECT_EQ(result.folders, (std::vector<FolderSummary>{
                                {.path = "/w", .pastCount = 1},
                                {.path = "/s/scratch", .isScratch = true, .sessions = 1},
                            }));
}

TEST(Publishing, StateSinceByState) {
  // Each time is a different number, so an expected value shows which field it came from. A
  // scheduled session gives 3, its doneSince, and not 50, the time it is scheduled for.
  const SessionEntry entry{.firstSeen = Instant(1),
                           .endedAt = Instant(4),
                           .workingSince = Instant(2),
                           .doneSince = Instant(3)};
  const std::optional<Instant> kind = Instant(9);
  const std::vector<std::pair<CorvelState, std::optional<Instant>>> cases = {
      {CorvelState::scheduled(Instant(50)), Instant(3)},
      {CorvelState::done(), Instant(3)},
      {CorvelState::drowsy(), Instant(3)},
      {CorvelState::working(), Instant(2)},
      {CorvelState::longRunning(), Instant(2)},
      {CorvelState::newFriend(), Instant(1)},
      {CorvelState::asleep(), Instant(4)},
      {CorvelState::deepSleep(), Instant(4)},
      {CorvelState::trouble("x"), Instant(9)},
      {CorvelState::needsAttention(AttentionKind::answer, "?"), Instant(9)},
      {CorvelState::unknown(), Instant(9)},
  };
  for (const auto& [state, since] : cases)
    EXPECT_EQ(Publishing::stateSince(state, entry, kind), since) << toString(state.kind());
  // States that rely on the kind's time have no time at all when none was recorded; they do not
  // borrow one from the entry.
  EXPECT_EQ(Publishing::stateSince(CorvelState::unknown(), entry, std::nullopt), std::nullopt);
}

TEST(Publishing, PastWouldShowIgnoringFolders) {
  const SessionVisibility all;
  const SessionVisibility folders{true, true, true, {"/w"}};
  const SessionVisibility noProjects{true, true, false, {}};
  const SessionVisibility noClaude{false, true, true, {}};
  const std::set<std::string> projects = {"p"};
  const SessionEntry claude{.id = "c", .cwd = "/w"};
  const SessionEntry project{.id = "p"};
  const SessionEntry moved{.id = "m", .movedTo = "n"};
  const SessionEntry codex{.id = "codex:t", .provider = SessionProvider::codex};
  const auto ok = CodexSourceStatus::ok;

  // The session's folder /w is hidden and the answer is still true, because this question leaves
  // folders out. Provider, project, moved and source rules continue to apply.
  EXPECT_TRUE(Publishing::pastWouldShowIgnoringFolders(claude, folders, ok, projects));
  EXPECT_FALSE(Publishing::pastWouldShowIgnoringFolders(moved, all, ok, projects));
  EXPECT_FALSE(Publishing::pastWouldShowIgnoringFolders(claude, noClaude, ok, projects));
  EXPECT_FALSE(Publishing::pastWouldShowIgnoringFolders(project, noProjects, ok, projects));
  EXPECT_TRUE(Publishing::pastWouldShowIgnoringFolders(project, all, ok, projects));
  EXPECT_TRUE(Publishing::pastWouldShowIgnoringFolders(claude, noProjects, ok, projects));
  EXPECT_TRUE(Publishing::pastWouldShowIgnoringFolders(codex, all, ok, projects));
  EXPECT_FALSE(Publishing::pastWouldShowIgnoringFolders(codex, all, CodexSourceStatus::unreadable,
                                                        projects));
  // An unreadable Codex source has no bearing on Claude sessions.
  EXPECT_TRUE(Publishing::pastWouldShowIgnoringFolders(claude, all, CodexSourceStatus::unreadable,
                                                       projects));
}

// A shell status counts as background work unless the task count is known to be 0. An idle status
// needs a count above 0, so an unknown count is not enough. Busy and waiting do not count even
// with 3 tasks.
TEST(Publishing, BackgroundWorkNeedsALiveRecordAndAWorkingState) {
  struct Case {
    LiveStatus status;
    std::optional<std::int64_t> tasks;
    bool expected;
  };
  const std::vector<Case> cases = {
      {LiveStatus::shell, std::nullopt, true},
      {LiveStatus::shell, 2, true},
      {LiveStatus::shell, 0, false},
      {LiveStatus::idle, 1, true},
      {LiveStatus::idle, 0, false},
      {LiveStatus::idle, std::nullopt, false},
      {LiveStatus::busy, 3, false},
      {LiveStatus::waiting, 3, false},
  };
  for (const auto& c : cases) {
    const SessionEntry entry{.backgroundTasksAtStop = c.tasks};
    const SessionObservation observation{.live = LiveSessionRecord{.status = c.status},
                                         .isAlive = true};
    EXPECT_EQ(Publishing::hasBackgroundWork(CorvelState::working(), observation, entry), c.expected)
        << toString(c.status) << " " << c.tasks.value_or(-1);
    EXPECT_EQ(Publishing::hasBackgroundWork(CorvelState::longRunning(), observation, entry),
              c.expected);
    // The same observation gives false once the state is not a working one, whatever the count.
    EXPECT_FALSE(Publishing::hasBackgroundWork(CorvelState::done(), observation, entry));
  }
  const SessionEntry entry;
  EXPECT_FALSE(Publishing::hasBackgroundWork(CorvelState::working(), std::nullopt, entry));
  // Alive but without a live record, and below a live record not marked alive: each half on its
  // own is not enough.
  EXPECT_FALSE(Publishing::hasBackgroundWork(CorvelState::working(),
                                             SessionObservation{.isAlive = true}, entry));
  EXPECT_FALSE(Publishing::hasBackgroundWork(
      CorvelState::working(),
      SessionObservation{.live = LiveSessionRecord{.status = LiveStatus::shell}}, entry));
}

TEST(Publishing, DetailComesFromTheStateOrTheJob) {
  Publisher p;
  p.add({.id = "t", .troubleMessage = "broke"});
  p.working("t");
  p.add({.id = "d"});
  p.done("d");
  // A done session ignores its job's text, so its detail stays empty. It is set after done(),
  // which replaces the observation.
  p.observations["d"].job = JobRecord{.detail = "not for done"};
  p.add({.id = "w"});
  p.working("w");
  const auto result = p.publish(start);
  std::map<std::string, std::optional<std::string>> details;
  for (const auto& f : result.friends) details[f.id] = f.detail;
  EXPECT_EQ(details.at("t"), "broke");
  EXPECT_EQ(details.at("d"), std::nullopt);
  EXPECT_EQ(details.at("w"), std::nullopt);
}

}  // namespace
