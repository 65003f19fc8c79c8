/*
 * Calls the store callbacks that AppModel answers and checks both the reply and what the fixture's
 * workspace recorded. Replies are gathered in a list, so a missing or repeated answer fails as
 * clearly as a wrong one. Apart from the test on the live Qt executor, time and queued work move
 * only when a test advances or drains the fixture's executor, which lets it look at the state
 * before an answer arrives.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "BusWait.h"
#include "LogCapture.h"
#include "ModelFixture.h"
#include "Platform/QtExecutor.h"

namespace {

// The two links name the same session. The app cases expect the https scheme swapped for claude,
// with host and path unchanged.
constexpr const char* webLink = "https://claude.ai/code/session_abc";
constexpr const char* appLink = "claude://claude.ai/code/session_abc";

// Every answer a callback gave.
template <typename T>
struct Answers {
  std::vector<T> given;

  // The reply keeps a plain pointer to this object, so the object must stay alive and in place for
  // as long as the callback may still be called.
  CorvelStore::Reply<T> reply() {
    return [this](T value) { given.push_back(std::move(value)); };
  }
};

// The fields up to link set up a case, and those from answer on are what it must produce. An empty
// appFailure lets the app launch succeed, while defaultOpens is what the default handler reports.
struct LinkCase {
  const char* name;
  SessionOpener opener;
  bool claudeInstalled;
  std::optional<std::string> appFailure;
  bool defaultOpens;
  const char* link;
  bool answer;
  std::vector<std::string> openedByDefault;
  std::vector<std::pair<std::string, std::string>> openedWithApp;
  std::optional<std::string> logged;
};

// In the last row the app refuses with "refused" and the default handler fails too: both attempts
// are recorded, one line is logged, and the single answer is false.
TEST(AppModelCallbacks, OpenURLAnswersOnceOnEveryPath) {
  const std::string claude(Workspace::claudeApp);
  for (const LinkCase& c : std::vector<LinkCase>{
           {"browser",
            SessionOpener::web,
            true,
            std::nullopt,
            true,
            webLink,
            true,
            {webLink},
            {},
            std::nullopt},
           {"terminal, the handler fails",
            SessionOpener::terminal,
            true,
            std::nullopt,
            false,
            webLink,
            false,
            {webLink},
            {},
            std::nullopt},
           {"app, a link it cannot take",
            SessionOpener::app,
            true,
            std::nullopt,
            true,
            "https://example.com/x",
            true,
            {"https://example.com/x"},
            {},
            std::nullopt},
           {"app, not installed",
            SessionOpener::app,
            false,
            std::nullopt,
            true,
            webLink,
            true,
            {webLink},
            {},
            "Claude app not installed, using the browser"},
           {"app, opened",
            SessionOpener::app,
            true,
            std::nullopt,
            false,
            webLink,
            true,
            {},
            {{appLink, claude}},
            std::nullopt},
           {"app fails, then the browser fails",
            SessionOpener::app,
            true,
            "refused",
            false,
            webLink,
            false,
            {webLink},
            {{appLink, claude}},
            "Claude app didn't open the session, using the browser: refused"},
       }) {
    // A new fixture for each row keeps the opened links of one case out of the next.
    ModelFixture fixture;
    if (c.claudeInstalled) fixture.workspace->installed.insert(claude);
    fixture.workspace->appFailure = c.appFailure;
    fixture.workspace->defaultHandlerOpens = c.defaultOpens;
    AppModel& model = fixture.model();
    model.settings().setOpenSessionsIn(c.opener);
    const LogCapture log("Tovabrook.open");
    Answers<bool> answers;
    model.store().onOpenURL(c.link, answers.reply());
    // Moving the clock on leaves room for a delayed second answer to show up before the list is
    // compared.
    fixture.executor.advance(1);
    EXPECT_EQ(answers.given, std::vector<bool>{c.answer}) << c.name;
    EXPECT_EQ(fixture.workspace->openedByDefault, c.openedByDefault) << c.name;
    EXPECT_EQ(fixture.workspace->openedWithApp, c.openedWithApp) << c.name;
    EXPECT_EQ(log.lines(),
              c.logged ? std::vector<std::string>{*c.logged} : std::vector<std::string>{})
        << c.name;
  }
}

// Both ways to fail must still reply, each with its own answer and log line. The log text also
// labels the case when a check fails.
TEST(AppModelCallbacks, OpenDesktopAppAnswersOnceWhenMissingOrFailing) {
  struct Case {
    bool installed;
    std::optional<std::string> failure;
    DesktopAppOpen answer;
    std::string logged;
  };
  for (const auto& c : {
           Case{false, std::nullopt, DesktopAppOpen::notInstalled(), "Claude app not installed"},
           Case{true, "no such app", DesktopAppOpen::failed(),
                "Claude app didn't open: no such app"},
       }) {
    ModelFixture fixture;
    if (c.installed) fixture.workspace->installed.insert(std::string(Workspace::claudeApp));
    fixture.workspace->appFailure = c.failure;
    AppModel& model = fixture.model();
    const LogCapture log("Tovabrook.open");
    Answers<DesktopAppOpen> answers;
    model.store().onOpenDesktopApp(answers.reply());
    fixture.executor.advance(1);
    EXPECT_EQ(answers.given, std::vector<DesktopAppOpen>{c.answer}) << c.logged;
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.logged});
  }
}

// The answer says whether Claude ended up in front, which can only be known some time after the
// launch.
TEST(AppModelCallbacks, OpenDesktopAppAsksWhoIsInFrontAfterItSettles) {
  for (const bool inFront : {true, false}) {
    ModelFixture fixture;
    const std::string claude(Workspace::claudeApp);
    fixture.workspace->installed.insert(claude);
    AppModel& model = fixture.model();
    Answers<DesktopAppOpen> answers;
    model.store().onOpenDesktopApp(answers.reply());
    EXPECT_EQ(fixture.workspace->launched, std::vector<std::string>{claude});
    // The front app is set after the launch was requested, so an answer based on an earlier look
    // would be wrong for the case where Claude is in front.
    fixture.workspace->frontmost = inFront ? claude : "org.other.app";
    // The two steps bracket the delay: nothing at 0.29, an answer by 0.31. Changing the delay in
    // the model means changing both numbers.
    fixture.executor.advance(0.29);
    EXPECT_TRUE(answers.given.empty());
    fixture.executor.advance(0.02);
    EXPECT_EQ(answers.given, std::vector<DesktopAppOpen>{DesktopAppOpen::opened(inFront)});
  }
}

TEST(AppModelCallbacks, OpenModeFollowsTheSettingsAndTheInstalledClaudeApp) {
  struct Case {
    SessionProvider provider;
    SessionOpener claudeOpener;
    CodexOpener codexOpener;
    bool claudeInstalled;
    OpenMode mode;
  };
  using P = SessionProvider;
  using S = SessionOpener;
  using C = CodexOpener;
  // From the third row on the two openers differ, so reading the wrong provider's setting fails.
  // The second row shows that a missing Claude app turns app into terminal, and the fifth that
  // Codex keeps app even though Claude is not installed.
  for (const auto& c : {
           Case{P::claude, S::app, C::app, true, OpenMode::app},
           Case{P::claude, S::app, C::app, false, OpenMode::terminal},
           Case{P::claude, S::terminal, C::app, true, OpenMode::terminal},
           Case{P::claude, S::web, C::terminal, false, OpenMode::web},
           Case{P::codex, S::web, C::app, false, OpenMode::app},
           Case{P::codex, S::app, C::terminal, true, OpenMode::terminal},
       }) {
    ModelFixture fixture;
    if (c.claudeInstalled) fixture.workspace->installed.insert(std::string(Workspace::claudeApp));
    AppModel& model = fixture.model();
    model.settings().setOpenSessionsIn(c.claudeOpener);
    model.settings().setCodexOpenIn(c.codexOpener);
    EXPECT_EQ(model.store().openMode(c.provider), c.mode)
        << toString(c.claudeOpener) << " " << toString(c.codexOpener) << " " << c.claudeInstalled;
  }
}

TEST(AppModelCallbacks, CodexAppInstalledAsksTheWorkspace) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  // Asking before and after the insert shows that the first answer is not kept: the second call
  // sees the new state.
  EXPECT_FALSE(model.store().codexAppInstalled());
  fixture.workspace->installed.insert(std::string(Workspace::codexApp));
  EXPECT_TRUE(model.store().codexAppInstalled());
}

TEST(AppModelCallbacks, CodexCommandLooksUpTheLoginPATHOnAWorker) {
  ModelFixture fixture;
  const auto bin = fixture.dir.path() / "bin";
  std::filesystem::create_directories(bin);
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before its permissions change.
  std::ofstream(bin / "codex") << "#!/bin/sh\n";
  std::filesystem::permissions(bin / "codex", std::filesystem::perms::owner_all);
  // The relative entry comes first and must neither end the search nor become the answer; the
  // match is expected from the absolute directory after it.
  fixture.loginPATH = "relative:" + bin.string();
  AppModel& model = fixture.model();

  // Clears work queued while the model was built, so that the count of one below is the lookup
  // alone.
  fixture.executor.drain();
  Answers<std::optional<std::string>> answers;
  model.store().codexCommand(answers.reply());
  EXPECT_EQ(fixture.executor.pendingBackground(), 1u);
  // Running only the main queue must not produce an answer, because the lookup is still waiting in
  // the background queue.
  fixture.executor.runMain();
  EXPECT_TRUE(answers.given.empty());
  fixture.executor.drain();
  EXPECT_EQ(answers.given, std::vector<std::optional<std::string>>{(bin / "codex").string()});
}

TEST(AppModelCallbacks, CodexCommandAnswersOnTheMainThreadOfTheLiveExecutor) {
  // Declared before the fixture so that it is destroyed after it, since the fixture holds a
  // pointer to this executor.
  QtExecutor live;
  ModelFixture fixture;
  fixture.runOn = &live;
  // No codex can be found under this PATH, so the callback is expected to receive an empty path.
  fixture.loginPATH = "/nowhere";
  AppModel& model = fixture.model();
  bool answered = false;
  bool answeredOnMain = false;
  const QThread* main = QCoreApplication::instance()->thread();
  model.store().codexCommand([&](std::optional<std::string> path) {
    answered = true;
    answeredOnMain = QThread::currentThread() == main && !path;
  });
  // A timeout ends the test here, since the flags checked below mean nothing until the callback
  // has run.
  ASSERT_TRUE(waitFor([&] { return answered; }));
  EXPECT_TRUE(answeredOnMain);
  EXPECT_TRUE(fixture.loginPATHOffMain);
}

// Without a login PATH the callback must still be called: the expected list holds one empty value,
// which differs from an empty list.
TEST(AppModelCallbacks, CodexCommandAnswersNoneWithoutALoginPATH) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  Answers<std::optional<std::string>> answers;
  model.store().codexCommand(answers.reply());
  fixture.executor.drain();
  EXPECT_EQ(answers.given, std::vector<std::optional<std::string>>{std::nullopt});
}

}  // namespace
