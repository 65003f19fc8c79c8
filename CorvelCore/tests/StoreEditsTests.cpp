/*
 * Checks the store's direct edits of a session (rename, strip, bring back, pin migration) and the
 * questions it answers about one. An edit is followed through the registry entry, the saved file,
 * the published friends and the count of refresh passes, which tell a real change from one that
 * must leave no trace. Rename and unhide answer by callback once the executor has run, while the
 * strip and pin edits return their result directly. The questions read the registry, the last
 * observations and the process probe.
 */
#include "L10n/L10n.h"
#include "PlannedCommandPrinter.h"
#include "StoreActionTest.h"

namespace {

class StoreEdits : public StoreActionTest {
 protected:
  StoreEdits() {
    // Publishing shows only entries that were given a character.
    add(SessionEntry{.id = "s",
                     .name = "tidy",
                     .cwd = "/w",
                     .character = CharacterAssignment{},
                     .endedAt = now - 100});
    // Taken after the setup, so a test compares the growth of the count and not its absolute
    // value.
    passesBefore = passes();
  }

  bool rename(const std::string& id, const std::string& name) {
    std::optional<bool> renamed;
    store->rename(id, name, [&](bool answer) { renamed = answer; });
    executor.drain();
    // This checks that an answer came, not that it was yes; without one the helper fails the test
    // and returns false.
    EXPECT_TRUE(renamed);
    return renamed.value_or(false);
  }

  bool unhide(const std::string& id) {
    std::optional<bool> broughtBack;
    store->unhide(id, [&](bool answer) { broughtBack = answer; });
    executor.drain();
    EXPECT_TRUE(broughtBack);
    return broughtBack.value_or(false);
  }

  std::string saved() const { return readFile(dir / "support/registry.json"); }
  // Refresh passes so far: of these edits only a pass works at user-initiated priority.
  std::size_t passes() const { return executor.backgroundRuns(Executor::Priority::userInitiated); }

  std::size_t passesBefore = 0;
};

TEST_F(StoreEdits, RenamingToTheShownNameChangesNothing) {
  // Trimmed, the input equals the shown name tidy, so the answer is yes although no custom name is
  // stored.
  EXPECT_TRUE(rename("s", "  tidy \n"));
  EXPECT_EQ(entry("s").customName, std::nullopt);
  EXPECT_EQ(saved(), "") << "nothing saved";
  EXPECT_EQ(passes(), passesBefore) << "no refresh";
  EXPECT_FALSE(store->hasCustomName("s"));
}

TEST_F(StoreEdits, ANewNameIsCleanedSavedPublishedAndRefreshed) {
  // The cleaning drops the dashes and the blanks at both ends and turns the tab into a space.
  EXPECT_TRUE(rename("s", " -- Night owl\tshift "));
  EXPECT_EQ(entry("s").customName, "Night owl shift");
  EXPECT_TRUE(store->hasCustomName("s"));
  EXPECT_NE(saved().find("Night owl shift"), std::string::npos);
  ASSERT_EQ(store->friends.value().size(), 1u);
  EXPECT_EQ(store->friends.value().front().name, "Night owl shift");
  EXPECT_EQ(passes(), passesBefore + 1);

  EXPECT_TRUE(rename("s", "  \n "));
  EXPECT_EQ(entry("s").customName, std::nullopt) << "a blank name takes the custom name away";
  EXPECT_EQ(store->friends.value().front().name, "tidy");
  EXPECT_FALSE(rename("unknown", "x"));
  EXPECT_FALSE(store->hasCustomName("unknown"));
}

TEST_F(StoreEdits, TakingOffTheStripChangesOnlyARealChange) {
  // The result tells whether something changed: the session is on the strip already, so this gives
  // false and saves nothing.
  EXPECT_FALSE(store->setStripOut("s", false));
  EXPECT_EQ(saved(), "");
  EXPECT_TRUE(store->setStripOut("s", true));
  EXPECT_TRUE(entry("s").stripOut);
  EXPECT_NE(saved().find("\"stripOut\": true"), std::string::npos);
  EXPECT_TRUE(store->friends.value().front().stripOut) << "published";
  EXPECT_FALSE(store->setStripOut("unknown", true));
  EXPECT_EQ(passes(), passesBefore) << "no refresh";
  EXPECT_TRUE(logLines().empty()) << "no log line";
}

TEST_F(StoreEdits, BringingBackClearsTheLetGoAndCountsFromNow) {
  // Hidden straight in the registry, without a save, so the empty file further down shows that the
  // refused calls wrote nothing.
  StoreTestAccess::registry(*store).update("s", [&](SessionEntry& e) {
    e.hidden = true;
    e.hiddenAt = now - 50;
  });
  // Hidden too, but it has moved on to s, so it cannot be brought back under its old id.
  add(SessionEntry{.id = "moved", .hidden = true, .hiddenAt = now - 50, .movedTo = "s"});
  add(SessionEntry{.id = "shown"});
  EXPECT_FALSE(unhide("moved"));
  EXPECT_FALSE(unhide("shown"));
  EXPECT_FALSE(unhide("unknown"));
  EXPECT_EQ(saved(), "");

  // Moving the clock sets the time of the return apart from the times used in the setup.
  now = now + 7;
  EXPECT_TRUE(unhide("s"));
  const auto back = entry("s");
  EXPECT_FALSE(back.hidden);
  EXPECT_EQ(back.hiddenAt, std::nullopt);
  EXPECT_EQ(back.unhiddenAt, now);
  EXPECT_EQ(passes(), passesBefore + 1);
}

class StorePins : public StoreEdits {
 protected:
  StorePins() {
    // The old time 5 lets a test see that the migration replaces it by now.
    add(SessionEntry{.id = "pinned", .unhiddenAt = Instant(5), .legacyPinned = true});
    add(SessionEntry{.id = "visible", .character = CharacterAssignment{CharacterID::mochi, 0}});
    add(SessionEntry{.id = "let-go", .hidden = true});
  }
};

TEST_F(StorePins, WithoutPinnedOnlyOnlyPinnedEntriesChange) {
  EXPECT_TRUE(store->migratePins(false));
  EXPECT_EQ(entry("pinned").unhiddenAt, now);
  EXPECT_FALSE(entry("pinned").legacyPinned);
  EXPECT_FALSE(entry("pinned").stripOut);
  EXPECT_FALSE(entry("visible").stripOut);
  EXPECT_NE(saved().find("\"pinned\""), std::string::npos);
}

TEST_F(StorePins, WithPinnedOnlyEveryOtherVisibleFriendLeavesTheStrip) {
  EXPECT_TRUE(store->migratePins(true));
  EXPECT_FALSE(entry("pinned").stripOut);
  EXPECT_TRUE(entry("visible").stripOut);
  // An ended session with a character counts as visible too.
  EXPECT_TRUE(entry("s").stripOut);
  EXPECT_FALSE(entry("let-go").stripOut) << "never a let-go one";
  const auto& friends = store->friends.value();
  EXPECT_TRUE(std::any_of(friends.begin(), friends.end(), [](const Friend& f) {
    return f.id == "visible" && f.stripOut;
  })) << "published";
}

TEST_F(StorePins, AFailedSaveLeavesEveryEntryAsItWas) {
  FailingFileSystem files;
  // Copied before build replaces the store, then put into the new one, so both start from the same
  // entries.
  const auto entries = StoreTestAccess::registry(*store).entries();
  build(files);
  for (const auto& item : entries) add(item.second);
  // With the rename failing the save cannot finish, and the migration must then leave no change in
  // memory either.
  files.fail(FileSystem::Call::rename, EIO);
  EXPECT_FALSE(store->migratePins(true));
  EXPECT_EQ(StoreTestAccess::registry(*store).entries(), entries);
  EXPECT_TRUE(store->friends.value().empty()) << "not published";
}

TEST_F(StoreEdits, TheEnterCheckAndTheSleepPlan) {
  add(SessionEntry{.id = "codex:t-1",
                   .origin = SessionOrigin::terminal,
                   .endedAt = now - 5,
                   .provider = SessionProvider::codex});
  add(SessionEntry{.id = "codex:bad/id", .provider = SessionProvider::codex});
  EXPECT_FALSE(store->canEnter("unknown"));
  EXPECT_EQ(store->sleepPlan("unknown"), std::nullopt);
  EXPECT_TRUE(store->canEnter("codex:t-1")) << "resumed with the command named codex";
  EXPECT_FALSE(store->canEnter("codex:bad/id"));
  // Both sessions have ended, but the Codex one gets the text for a sleeping session and s the
  // text about ending it in the terminal.
  EXPECT_EQ(store->sleepPlan("codex:t-1"),
            PlannedCommand::unsupported(L10n::tr("자고 있어요. 깨우면 다시 열려요")));
  EXPECT_EQ(store->sleepPlan("s"),
            PlannedCommand::unsupported(L10n::tr("터미널에서 직접 종료해 주세요")));
}

TEST_F(StoreEdits, TheQuestionsTakeLivenessFromTheLastObservation) {
  add(SessionEntry{
      .id = "codex:app", .origin = SessionOrigin::codexApp, .provider = SessionProvider::codex});
  // Without an observation the entry decides, and having no end time it counts as alive; the
  // observation set below then outweighs it.
  EXPECT_EQ(store->sleepPlan("codex:app"), PlannedCommand::corvelSleep());
  EXPECT_EQ(store->letGoDecision("codex:app"), LetGo::Decision::confirm(true, std::nullopt));
  StoreTestAccess::observations(*store)["codex:app"] =
      SessionObservation{.entryId = "codex:app", .isAlive = false};
  EXPECT_EQ(store->sleepPlan("codex:app"),
            PlannedCommand::unsupported(L10n::tr("자고 있어요. 깨우면 다시 열려요")));
  EXPECT_EQ(store->letGoDecision("codex:app"), LetGo::Decision::confirmAsleep());
}

TEST_F(StoreEdits, TheLetGoQuestionAndNote) {
  add(SessionEntry{.id = "bg", .origin = SessionOrigin::background});
  EXPECT_EQ(store->letGoDecision("unknown"), std::nullopt);
  EXPECT_EQ(store->letGoNote("unknown", AppTheme::dessert), std::nullopt);
  EXPECT_EQ(store->letGoDecision("s"), LetGo::Decision::confirmAsleep());
  // With no job short id the session cannot be put to sleep from here: the decision carries false,
  // and the note gives the reason.
  EXPECT_EQ(store->letGoDecision("bg"), LetGo::Decision::confirm(false, SessionOrigin::background));
  EXPECT_EQ(store->letGoNote("bg", AppTheme::dessert),
            L10n::tr("작업 정보가 없어서 여기서 재울 수 없어요."));
}

TEST_F(StoreEdits, ACodexProcessSharedOrRunningInAnAppIsShared) {
  const SessionEntry own{.id = "codex:a",
                         .origin = SessionOrigin::terminal,
                         .provider = SessionProvider::codex,
                         .codexPid = 70,
                         .codexProcStart = 9.0};
  add(own);
  EXPECT_FALSE(store->sharesProcess(std::nullopt));
  // The entry is in the registry itself, and finding it there does not count as sharing.
  EXPECT_FALSE(store->sharesProcess(own));
  probe->edit([](FakeProcessProbe::Tables& tables) { tables.sharedServers = {70}; });
  EXPECT_TRUE(store->sharesProcess(own)) << "the shared app server";
  probe->edit([](FakeProcessProbe::Tables& tables) {
    tables.sharedServers = {};
    tables.appParents = {70};
  });
  EXPECT_TRUE(store->sharesProcess(own)) << "a parent in an app";
  // Cleared first, so the next answer can come from nothing but the second entry, which has the
  // same pid 70 and start time.
  probe->edit([](FakeProcessProbe::Tables& tables) { tables.appParents = {}; });
  SessionEntry other = own;
  other.id = "codex:b";
  add(other);
  EXPECT_TRUE(store->sharesProcess(own)) << "another session's process too";
  SessionEntry app = own;
  app.id = "codex:c";
  app.origin = SessionOrigin::codexApp;
  app.codexPid = 71;
  probe->edit([](FakeProcessProbe::Tables& tables) { tables.appParents = {71}; });
  EXPECT_FALSE(store->sharesProcess(app)) << "only terminal processes are asked about";
}

}  // namespace
