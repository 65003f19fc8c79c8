/*
 * Checks how ActionPlanner turns an action, a session entry and a few facts into one
 * PlannedCommand, which may also be a refusal. Most tests are tables: entries come from `claude`
 * or `codex`, the facts that matter are named in `Facts`, `planFor` passes both to the planner,
 * and the result is compared with the expected command. Claude sessions are covered first and
 * Codex sessions after them, since the two follow different rules for ids, for liveness and for
 * where a session opens.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Claude/IDEApp.h"
#include "L10n/L10n.h"
#include "PlannedCommandPrinter.h"
#include "Store/ActionPlanner.h"

namespace {

using P = PlannedCommand;
using Origin = SessionOrigin;

// Raw texts to hand to `refused`, not to compare with a plan directly. Messages that belong to a
// single test are written out there.
constexpr std::string_view sessionNotFound = "세션을 찾을 수 없어요";
constexpr std::string_view jobNotFound = "작업 정보를 찾을 수 없어요";
constexpr std::string_view codexNotFound = "Codex를 찾지 못했어요";
constexpr std::string_view openInTerminalWindow = "터미널 창에서 열려 있어요";
constexpr std::string_view stopInTerminal = "터미널에서 직접 종료해 주세요";

// IDE sessions need an id in UUID form to get a link; a plain id such as `abc-123` is refused
// there.
constexpr const char* uuid = "0f8e2a4c-1b3d-4e5f-8a9b-0c1d2e3f4a5b";

// Messages are the Korean literals as the process-wide localizer gives them.
P refused(std::string_view message) { return P::unsupported(L10n::tr(message)); }
// This is another kind of plan than `refused`, so a test fails if the planner picks the right
// message but the wrong kind.
P elsewhere(std::string_view message) { return P::stopElsewhere(L10n::tr(message)); }

// The entry has no pid, job or remote control, and each test adds what it needs. The name matters,
// as it turns up in expected commands after `--remote-control`.
SessionEntry claude(std::string id, Origin origin) {
  return {.id = std::move(id), .name = "my job", .cwd = "/work/app", .origin = origin};
}

// The id is stored as a key with the provider's prefix, while plans hold the bare thread id.
// `codexConfirmed` keeps its default, and CodexEnter relies on that default counting as confirmed.
SessionEntry codex(std::string_view threadId, Origin origin) {
  return {.id = codexKey(threadId),
          .name = "thread",
          .cwd = "/work/app",
          .origin = origin,
          .provider = SessionProvider::codex};
}

// The defaults stand for a sleeping session with both the Codex command and the Codex app at hand.
// Tests set fields with designated initializers, which must follow the order of declaration, so
// reordering the fields can break the calls.
struct Facts {
  bool alive = false;
  std::optional<std::string> codexCommand = "/usr/bin/codex";
  bool sharesProcess = false;
  OpenMode mode = OpenMode::app;
  bool codexAppInstalled = true;
};

// The planner takes the facts by position. Several are plain bools, so a swap here would still
// compile and would only show as wrong plans.
P planFor(const SessionAction& action, const std::optional<SessionEntry>& entry,
          const Facts& facts = {}) {
  return ActionPlanner::plan(action, entry, facts.alive, facts.codexCommand, facts.sharesProcess,
                             facts.mode, facts.codexAppInstalled);
}

// The actions that check the id. Creating needs no entry and letting go accepts any id, so those
// two have tests of their own.
const std::vector<SessionAction> sessionActions{SessionAction::enter(), SessionAction::sleep(),
                                                SessionAction::wake()};

// A Codex session in an IDE is expected to offer the whole list of known editors, not a single
// one.
std::vector<std::string> knownIDEs() {
  return {IDEApp::knownBundleIDs.begin(), IDEApp::knownBundleIDs.end()};
}

TEST(ActionPlanner, CreatePassesTheCleanedNameOnlyWithRemoteControl) {
  // The name is trimmed, its line feeds become spaces and its leading dashes go, since the command
  // could read `--help` as an option. If nothing is left, as with ` -- ` and a line feed, the name
  // argument is dropped but `--remote-control` stays.
  const struct {
    const char* name;
    bool remoteControl;
    std::vector<std::string> args;
  } cases[] = {
      {"  my job  ", false, {"--bg"}},
      {"  my job  ", true, {"--bg", "--remote-control", "my job"}},
      {" -- \n ", true, {"--bg", "--remote-control"}},
      {"", true, {"--bg", "--remote-control"}},
      {"--help", true, {"--bg", "--remote-control", "help"}},
      {"two\nlines", true, {"--bg", "--remote-control", "two lines"}},
  };
  for (const auto& c : cases) {
    const auto action = SessionAction::create("/work/new", c.name, c.remoteControl);
    EXPECT_EQ(planFor(action, std::nullopt), P::cli(c.args, "/work/new")) << c.name;
    // The entry and the facts play no part.
    EXPECT_EQ(planFor(action, claude("s", Origin::terminal), {.alive = true}),
              P::cli(c.args, "/work/new"));
  }
}

TEST(ActionPlanner, WithoutAnEntryEveryActionButCreateIsRefused) {
  // Liveness is tried both ways to show that the missing entry alone decides.
  for (const auto& action : {SessionAction::enter(), SessionAction::sleep(), SessionAction::wake(),
                             SessionAction::letGo()})
    for (const bool alive : {false, true})
      EXPECT_EQ(planFor(action, std::nullopt, {.alive = alive}), refused(sessionNotFound))
          << toString(action.kind());
}

TEST(ActionPlanner, LetGoHidesAnyKnownSession) {
  for (const Origin origin : allCases<Origin>()) {
    for (const bool alive : {false, true}) {
      // Without a Codex command a resume would be refused, but hiding a session must not depend on
      // it.
      const Facts facts{.alive = alive, .codexCommand = std::nullopt};
      EXPECT_EQ(planFor(SessionAction::letGo(), claude("s-1", origin), facts), P::hide());
      EXPECT_EQ(planFor(SessionAction::letGo(), codex("t-1", origin), facts), P::hide());
      // No id check stands in the way of letting go.
      EXPECT_EQ(planFor(SessionAction::letGo(), claude("-x\n", origin), facts), P::hide());
      EXPECT_EQ(planFor(SessionAction::letGo(), codex("-x", origin), facts), P::hide());
    }
  }
}

TEST(ActionPlanner, ShortIdIsTheJobsElseTheFirstEightCharacters) {
  SessionEntry entry = claude("0123456789abcdef", Origin::terminal);
  EXPECT_EQ(ActionPlanner::shortId(entry), "01234567");
  entry.id = "abc";
  EXPECT_EQ(ActionPlanner::shortId(entry), "abc");
  // Ten letters of three bytes each: the result is eight whole letters, 24 bytes. A cut after
  // eight bytes would split the third letter.
  entry.id = "가나다라마바사아자차";
  EXPECT_EQ(ActionPlanner::shortId(entry), "가나다라마바사아");
  // A job's short id is used as it is, here all ten characters, and wins over the session id.
  entry.jobShortId = "a1b2c3d4e5";
  EXPECT_EQ(ActionPlanner::shortId(entry), "a1b2c3d4e5");
}

TEST(ActionPlanner, ClaudeIdsThatCouldMisleadACommandAreRefused) {
  // The background entries share a well-formed session id, so only the job id can be the cause of
  // their refusal.
  SessionEntry noJob = claude("abc-123", Origin::background);
  SessionEntry dashJob = claude("abc-123", Origin::background);
  dashJob.jobShortId = "-rf";
  SessionEntry newlineJob = claude("abc-123", Origin::background);
  newlineJob.jobShortId = "a1b2\n";
  SessionEntry emptyJob = claude("abc-123", Origin::background);
  emptyJob.jobShortId = "";
  // These ids would end up in arguments or in a typed shell command, where a leading dash reads as
  // an option and a quote ends the quoting. Only ASCII letters and digits count, so `é` and a
  // fullwidth digit fail too. The IDE row expects the job message, which shows that this check
  // comes before the IDE's own test for a UUID.
  const std::vector<std::pair<const char*, SessionEntry>> cases = {
      {"background without a job", noJob},
      {"job beginning with a dash", dashJob},
      {"job ending in a line feed", newlineJob},
      {"empty job", emptyJob},
      {"id beginning with a dash", claude("-abc", Origin::terminal)},
      {"id ending in a line feed", claude("abc\n", Origin::terminal)},
      {"id with a line feed inside", claude("ab\ncd", Origin::desktop)},
      {"id with a space", claude("abc 123", Origin::terminal)},
      {"id with a quote", claude("abc'1", Origin::terminal)},
      {"id with a slash", claude("abc/1", Origin::desktop)},
      {"id with a non-ASCII letter", claude("abcé", Origin::terminal)},
      {"id with a fullwidth digit", claude("abc１", Origin::terminal)},
      {"empty id", claude("", Origin::terminal)},
      {"ide id beginning with a dash", claude("-0f8e2a4c", Origin::ide)},
  };
  // Waking a live session would otherwise say that it is already running, so these cases also
  // prove that the id is checked before liveness.
  for (const auto& [what, entry] : cases)
    for (const auto& action : sessionActions)
      for (const bool alive : {false, true})
        EXPECT_EQ(planFor(action, entry, {.alive = alive}), refused(jobNotFound))
            << what << ", " << toString(action.kind()) << (alive ? ", alive" : "");
}

TEST(ActionPlanner, ClaudeIdsOfLettersDigitsUnderscoresAndDashesPass) {
  // The command holds only the job's id. The session id varies to show that each of these forms
  // gets through, a leading underscore and a single digit included.
  for (const char* id : {"abc-123", "_abc", "A_b-9", "9", uuid}) {
    SessionEntry entry = claude(id, Origin::background);
    entry.jobShortId = "a1b2c3d4";
    EXPECT_EQ(planFor(SessionAction::sleep(), entry), P::cli({"stop", "a1b2c3d4"}, "/work/app"))
        << id;
  }
}

TEST(ActionPlanner, ClaudeSessionsOfTheCodexAppAreNotFound) {
  // The id is well formed, so the refusal comes from the origin alone, and it speaks of the
  // session and not of the job.
  for (const auto& action : sessionActions)
    for (const bool alive : {false, true})
      EXPECT_EQ(planFor(action, claude("abc-123", Origin::codexApp), {.alive = alive}),
                refused(sessionNotFound));
}

TEST(ActionPlanner, ClaudeEnter) {
  SessionEntry terminal = claude("abc-123", Origin::terminal);
  SessionEntry terminalWithPid = terminal;
  // The pid is what lets a live terminal session be brought to the front. Without it the user is
  // only told that a window is open.
  terminalWithPid.lastPid = 4242;
  SessionEntry background = claude("abc-123", Origin::background);
  background.jobShortId = "a1b2c3d4";
  const SessionEntry desktop = claude("abc-123", Origin::desktop);
  SessionEntry ide = claude(uuid, Origin::ide);
  SessionEntry cursor = ide;
  // The bundle id picks the link's scheme, here `cursor`. An IDE entry without one gets `vscode`.
  cursor.ideBundleId = "com.todesktop.230313mzl4w4u92";
  const SessionEntry ideWithoutUUID = claude("abc-123", Origin::ide);
  SessionEntry remote = terminalWithPid;
  remote.remoteControl = true;
  // The web link takes the part after the underscore, so `cse_01AbC` becomes `session_01AbC`. An
  // id without an underscore, or no id, gives no link, and entering falls back to the terminal
  // window.
  remote.bridgeSessionId = "cse_01AbC";
  SessionEntry remoteWithoutLink = remote;
  remoteWithoutLink.bridgeSessionId = "nounderscore";
  SessionEntry remoteWithoutBridge = remote;
  remoteWithoutBridge.bridgeSessionId.reset();
  SessionEntry dashName = claude("abc-123-456789", Origin::terminal);
  // A name of dashes alone cleans to nothing, so the short id stands in for it: the first eight
  // characters of this id are `abc-123-`.
  dashName.name = "--";

  const std::string ideLink = std::string("vscode://anthropic.claude-code/open?session=") + uuid;
  const std::string cursorLink = std::string("cursor://anthropic.claude-code/open?session=") + uuid;
  const P remoteLink = P::openURL("https://claude.ai/code/session_01AbC");
  const P desktopResume = P::cli({"--desktop", "--resume", "abc-123"}, "/work/app");
  // A terminal plan is one line for a shell, so the id is quoted. Plans made with `cli` hold
  // separate arguments and need no quotes.
  const P terminalResume = P::terminal("claude --resume 'abc-123'", "/work/app");
  // Resuming for the web adds remote control even when the entry did not have it, as the plain
  // terminal entry shows.
  const P webResume =
      P::resumeForWeb({"--bg", "--resume", "abc-123", "--remote-control", "my job"}, "/work/app");

  // An IDE session opens its link whatever the liveness and mode. For a live session the mode
  // counts only with remote control, where app and web open the link and terminal focuses the
  // window. For a sleeping one the mode chooses, except that a terminal session stays in the
  // terminal under app mode, while background and desktop sessions go to the desktop app.
  const struct {
    const char* what;
    SessionEntry entry;
    bool alive;
    OpenMode mode;
    P plan;
  } cases[] = {
      {"ide, alive", ide, true, OpenMode::terminal, P::openURL(ideLink)},
      {"ide, asleep", ide, false, OpenMode::web, P::openURL(ideLink)},
      {"ide of Cursor", cursor, false, OpenMode::app, P::openURL(cursorLink)},
      {"ide without a UUID", ideWithoutUUID, true, OpenMode::app, refused("IDE에서 열어 주세요")},
      {"remote control, app", remote, true, OpenMode::app, remoteLink},
      {"remote control, web", remote, true, OpenMode::web, remoteLink},
      {"remote control, terminal", remote, true, OpenMode::terminal, P::focusTerminal(4242)},
      {"remote control without a link", remoteWithoutLink, true, OpenMode::app,
       P::focusTerminal(4242)},
      {"remote control without a bridge", remoteWithoutBridge, true, OpenMode::web,
       P::focusTerminal(4242)},
      {"terminal, alive", terminalWithPid, true, OpenMode::app, P::focusTerminal(4242)},
      {"terminal, alive, no pid", terminal, true, OpenMode::app, refused(openInTerminalWindow)},
      {"background, alive", background, true, OpenMode::web,
       P::terminal("claude attach 'a1b2c3d4'", "/work/app")},
      {"desktop, alive", desktop, true, OpenMode::terminal, desktopResume},
      {"terminal, asleep, app", terminal, false, OpenMode::app, terminalResume},
      {"terminal, asleep, terminal", terminal, false, OpenMode::terminal, terminalResume},
      {"terminal, asleep, web", terminal, false, OpenMode::web, webResume},
      {"terminal with remote control, asleep, app", remote, false, OpenMode::app,
       P::terminal("claude --resume 'abc-123' --remote-control 'my job'", "/work/app")},
      {"background, asleep, app", background, false, OpenMode::app, desktopResume},
      {"background, asleep, terminal", background, false, OpenMode::terminal, terminalResume},
      {"background, asleep, web", background, false, OpenMode::web, webResume},
      {"desktop, asleep, app", desktop, false, OpenMode::app, desktopResume},
      {"desktop, asleep, terminal", desktop, false, OpenMode::terminal, terminalResume},
      {"dashes for a name, web", dashName, false, OpenMode::web,
       P::resumeForWeb({"--bg", "--resume", "abc-123-456789", "--remote-control", "abc-123-"},
                       "/work/app")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(planFor(SessionAction::enter(), c.entry, {.alive = c.alive, .mode = c.mode}), c.plan)
        << c.what;
}

TEST(ActionPlanner, ClaudeWake) {
  SessionEntry terminal = claude("abc-123", Origin::terminal);
  SessionEntry remote = terminal;
  remote.remoteControl = true;
  // The custom name wins over `my job`. Its apostrophe can't stand inside single quotes, so the
  // expected command closes the quotes, adds the apostrophe in double quotes and opens them again.
  remote.customName = "it's mine";
  SessionEntry background = claude("abc-123", Origin::background);
  background.jobShortId = "a1b2c3d4";
  const SessionEntry desktop = claude("abc-123", Origin::desktop);
  const SessionEntry ide = claude(uuid, Origin::ide);
  SessionEntry elsewhere = desktop;
  // The empty folder is passed on unchanged here, unlike in a Codex resume, where it becomes `~`.
  elsewhere.cwd = "";

  const struct {
    const char* what;
    SessionEntry entry;
    P plan;
  } cases[] = {
      {"terminal", terminal, P::terminal("claude --resume 'abc-123'", "/work/app")},
      {"terminal with remote control", remote,
       P::terminal("claude --resume 'abc-123' --remote-control 'it'\"'\"'s mine'", "/work/app")},
      {"background", background, P::cli({"respawn", "a1b2c3d4"}, "/work/app")},
      {"desktop", desktop, P::cli({"--desktop", "--resume", "abc-123"}, "/work/app")},
      {"desktop, folder as stored", elsewhere, P::cli({"--desktop", "--resume", "abc-123"}, "")},
      {"ide", ide, P::openURL(std::string("vscode://anthropic.claude-code/open?session=") + uuid)},
  };
  for (const auto& c : cases) {
    // Waking ignores the open mode, so each row must give the same plan in all of them. A live
    // session gives the same answer for every origin.
    for (const OpenMode mode : allCases<OpenMode>()) {
      EXPECT_EQ(planFor(SessionAction::wake(), c.entry, {.mode = mode}), c.plan) << c.what;
      EXPECT_EQ(planFor(SessionAction::wake(), c.entry, {.alive = true, .mode = mode}),
                P::alreadyRunning())
          << c.what;
    }
  }
}

TEST(ActionPlanner, ClaudeSleepDoesNotAskWhetherTheSessionLives) {
  SessionEntry background = claude("abc-123", Origin::background);
  background.jobShortId = "a1b2c3d4";
  // Only the background session has a command that stops it, and that command uses the job's id.
  // The other origins are refused with a message that says where to stop them.
  const struct {
    SessionEntry entry;
    P plan;
  } cases[] = {
      {claude("abc-123", Origin::terminal), refused(stopInTerminal)},
      {background, P::cli({"stop", "a1b2c3d4"}, "/work/app")},
      {claude("abc-123", Origin::desktop), refused("Claude 앱에서 종료해 주세요")},
      {claude(uuid, Origin::ide), refused("IDE에서 멈춰 주세요")},
  };
  // The stop command is expected even for a session thought to be asleep. Codex differs: there a
  // sleeping session is refused.
  for (const auto& c : cases)
    for (const bool alive : {false, true})
      EXPECT_EQ(planFor(SessionAction::sleep(), c.entry, {.alive = alive}), c.plan)
          << toString(c.entry.origin);
}

TEST(ActionPlanner, CodexThreadIdsOtherThanLettersDigitsAndDashesAreNotFound) {
  // The rule is narrower than for Claude ids: `t_1` fails here because of its underscore, which a
  // Claude id may have.
  for (const char* thread : {"-x", "x\n", "", "t_1", "t-1é", "t 1", "t/1", "t'1", "t\x07"}) {
    for (const Origin origin : allCases<Origin>()) {
      SessionEntry entry = codex(thread, origin);
      // With the pid and start filled in, a terminal session could be signalled, so the refusal to
      // sleep must come from the id.
      entry.codexPid = 77;
      entry.codexProcStart = 1700.5;
      for (const auto& action : sessionActions)
        for (const bool alive : {false, true})
          EXPECT_EQ(planFor(action, entry, {.alive = alive}), refused(sessionNotFound))
              << thread << ", " << toString(origin) << ", " << toString(action.kind());
    }
  }
  // A Codex record whose id lacks the prefix is judged by the id it has.
  SessionEntry unprefixed = codex("t-1", Origin::codexApp);
  // Removing the prefix must leave an id without one as it is, so the link still names `t-1`.
  unprefixed.id = "t-1";
  EXPECT_EQ(planFor(SessionAction::wake(), unprefixed), P::openURL("codex://threads/t-1"));
}

TEST(ActionPlanner, CodexSleep) {
  // Ending a process takes both its pid and its start time, since a pid alone may have passed to
  // another process. The rows leave out one or the other to show that either gap leads to a
  // refusal.
  const auto terminal = [](bool confirmed, std::optional<std::int32_t> pid,
                           std::optional<double> start, std::optional<CodexPhase> phase) {
    SessionEntry entry = codex("t-1", Origin::terminal);
    entry.codexConfirmed = confirmed;
    entry.codexPid = pid;
    entry.codexProcStart = start;
    entry.codexPhase = phase;
    return entry;
  };
  // These entries have no pid, so for IDE and app sessions the phase alone decides.
  const auto in = [](Origin origin, std::optional<CodexPhase> phase) {
    SessionEntry entry = codex("t-1", origin);
    entry.codexPhase = phase;
    return entry;
  };
  const P codexElsewhere = elsewhere("Codex에서 멈춰 주세요");
  const P ideElsewhere = elsewhere("IDE에서 멈춰 주세요");
  const P appElsewhere = elsewhere("Codex 앱에서 멈춰 주세요");
  // The process is signalled only when it is confirmed and not shared, and then even while it
  // works. Otherwise the phase decides: working or waiting for approval means stopping it
  // elsewhere, and done, started, ended or no phase means `corvelSleep`. Background and desktop
  // are no origins for a Codex session, so they are not found.
  const struct {
    const char* what;
    SessionEntry entry;
    bool shared;
    P plan;
  } cases[] = {
      {"own process", terminal(true, 77, 1700.5, CodexPhase::working), false,
       P::signalTerminate(77, 1700.5)},
      {"own process, no start", terminal(true, 77, std::nullopt, std::nullopt), false,
       refused(stopInTerminal)},
      {"own process, no pid", terminal(true, std::nullopt, 1700.5, std::nullopt), false,
       refused(stopInTerminal)},
      {"shared, idle", terminal(true, 77, 1700.5, CodexPhase::done), true, P::corvelSleep()},
      {"shared, working", terminal(true, 77, 1700.5, CodexPhase::working), true, codexElsewhere},
      {"unconfirmed, no phase", terminal(false, 77, 1700.5, std::nullopt), false, P::corvelSleep()},
      {"unconfirmed, started", terminal(false, 77, 1700.5, CodexPhase::started), false,
       P::corvelSleep()},
      {"unconfirmed, approval", terminal(false, 77, 1700.5, CodexPhase::approval), false,
       codexElsewhere},
      {"ide, working", in(Origin::ide, CodexPhase::working), false, ideElsewhere},
      {"ide, approval", in(Origin::ide, CodexPhase::approval), true, ideElsewhere},
      {"ide, ended", in(Origin::ide, CodexPhase::ended), false, P::corvelSleep()},
      {"ide, no phase", in(Origin::ide, std::nullopt), false, P::corvelSleep()},
      {"app, approval", in(Origin::codexApp, CodexPhase::approval), false, appElsewhere},
      {"app, working", in(Origin::codexApp, CodexPhase::working), true, appElsewhere},
      {"app, done", in(Origin::codexApp, CodexPhase::done), false, P::corvelSleep()},
      {"background", in(Origin::background, std::nullopt), false, refused(sessionNotFound)},
      {"desktop", in(Origin::desktop, CodexPhase::working), false, refused(sessionNotFound)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(planFor(SessionAction::sleep(), c.entry, {.alive = true, .sharesProcess = c.shared}),
              c.plan)
        << c.what;
    // Liveness is left at false here. Every row gets the same refusal, even the background and
    // desktop ones, so this check comes before the origin is looked at.
    EXPECT_EQ(planFor(SessionAction::sleep(), c.entry, {.sharesProcess = c.shared}),
              refused("자고 있어요. 깨우면 다시 열려요"))
        << c.what;
  }
}

TEST(ActionPlanner, CodexWakeOpensByOrigin) {
  // Only the terminal session types a command. The IDE is just brought forward, with no link to
  // the thread, while the Codex app gets a link that names it.
  const struct {
    Origin origin;
    P plan;
  } cases[] = {
      {Origin::terminal, P::terminal("'/usr/bin/codex' resume 't-1'", "/work/app")},
      {Origin::ide, P::activateApp(knownIDEs())},
      {Origin::codexApp, P::openURL("codex://threads/t-1")},
      {Origin::background, refused(sessionNotFound)},
      {Origin::desktop, refused(sessionNotFound)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(planFor(SessionAction::wake(), codex("t-1", c.origin)), c.plan) << toString(c.origin);
    // A live session is reported as running even for the two origins that are refused when asleep.
    EXPECT_EQ(planFor(SessionAction::wake(), codex("t-1", c.origin), {.alive = true}),
              P::alreadyRunning());
  }
}

TEST(ActionPlanner, CodexEnter) {
  SessionEntry confirmed = codex("t-1", Origin::terminal);
  confirmed.codexPid = 77;
  SessionEntry unconfirmed = confirmed;
  // The pid is still set, so this row shows that an unconfirmed process is not focused, and that
  // its message differs from the one for a missing pid.
  unconfirmed.codexConfirmed = false;
  const SessionEntry noPid = codex("t-1", Origin::terminal);
  const SessionEntry app = codex("t-1", Origin::codexApp);
  SessionEntry appWithoutFolder = app;
  // A resume typed in a terminal needs a folder to start in, so an empty one becomes `~`.
  appWithoutFolder.cwd = "";

  const P link = P::openURL("codex://threads/t-1");
  const P resume = P::terminal("'/usr/bin/codex' resume 't-1'", "/work/app");
  // The rows hold two bools by position, and these names tell them apart.
  constexpr bool alive = true, asleep = false, installed = true, missing = false;
  // A live app session opens its link even in terminal mode and with the app missing. Asleep, it
  // gets the link only if the app is installed and the mode is not terminal, and is otherwise
  // resumed in a terminal. Terminal and IDE sessions ignore both facts when asleep.
  const struct {
    const char* what;
    SessionEntry entry;
    bool alive;
    OpenMode mode;
    bool appInstalled;
    P plan;
  } cases[] = {
      {"terminal, confirmed", confirmed, alive, OpenMode::app, installed, P::focusTerminal(77)},
      {"terminal, unconfirmed", unconfirmed, alive, OpenMode::app, installed,
       refused("Codex에서 열려 있어요")},
      {"terminal, no pid", noPid, alive, OpenMode::app, installed, refused(openInTerminalWindow)},
      {"app, alive", app, alive, OpenMode::terminal, missing, link},
      {"ide, alive", codex("t-1", Origin::ide), alive, OpenMode::app, installed,
       P::activateApp(knownIDEs())},
      {"desktop, alive", codex("t-1", Origin::desktop), alive, OpenMode::app, installed,
       refused(sessionNotFound)},
      {"app, asleep, app", app, asleep, OpenMode::app, installed, link},
      {"app, asleep, web", app, asleep, OpenMode::web, installed, link},
      {"app, asleep, terminal", app, asleep, OpenMode::terminal, installed, resume},
      {"app, asleep, no app", app, asleep, OpenMode::app, missing, resume},
      {"app, asleep, terminal, no folder", appWithoutFolder, asleep, OpenMode::terminal, installed,
       P::terminal("'/usr/bin/codex' resume 't-1'", "~")},
      {"terminal, asleep", noPid, asleep, OpenMode::web, missing, resume},
      {"ide, asleep", codex("t-1", Origin::ide), asleep, OpenMode::terminal, installed,
       P::activateApp(knownIDEs())},
      {"background, asleep", codex("t-1", Origin::background), asleep, OpenMode::app, installed,
       refused(sessionNotFound)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(planFor(SessionAction::enter(), c.entry,
                      {.alive = c.alive, .mode = c.mode, .codexAppInstalled = c.appInstalled}),
              c.plan)
        << c.what;
}

TEST(ActionPlanner, CodexCommandPathsWithControlCharactersAreNotTyped) {
  const SessionEntry entry = codex("t-1", Origin::terminal);
  // The path is typed into a terminal, where a control character could act as a key press. Refused
  // are the bell, the line feed, DEL and the range that ends at U+009F, while U+00A0, the next
  // character, passes and is quoted. The literals are split because `d` and `e` are hex digits and
  // would be read as part of the escape before them.
  const struct {
    std::optional<std::string> path;
    P plan;
  } cases[] = {
      {std::nullopt, refused(codexNotFound)},
      {"/opt/co\x07"
       "dex",
       refused(codexNotFound)},
      {"/opt/codex\n", refused(codexNotFound)},
      {"/opt/co\x7f"
       "dex",
       refused(codexNotFound)},
      {"/opt/co\xc2\x85"
       "dex",
       refused(codexNotFound)},  // U+0085
      {"/opt/co\xc2\x9f"
       "dex",
       refused(codexNotFound)},  // U+009F
      {"/opt/co\xc2\xa0"
       "dex",
       P::terminal("'/opt/co\xc2\xa0"
                   "dex' resume 't-1'",
                   "/work/app")},
      {"/opt/my codex's/codex",
       P::terminal("'/opt/my codex'\"'\"'s/codex' resume 't-1'", "/work/app")},
      {"/opt/코덱스/codex", P::terminal("'/opt/코덱스/codex' resume 't-1'", "/work/app")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(planFor(SessionAction::wake(), entry, {.codexCommand = c.path}), c.plan)
        << c.path.value_or("(none)");
    // A sleeping app session in terminal mode types the same command as a terminal session that is
    // woken, so both routes must give the same plan.
    EXPECT_EQ(planFor(SessionAction::enter(), codex("t-1", Origin::codexApp),
                      {.codexCommand = c.path, .mode = OpenMode::terminal}),
              c.plan);
  }
  // Only plans that type the command look at it.
  EXPECT_EQ(planFor(SessionAction::wake(), codex("t-1", Origin::codexApp),
                    {.codexCommand = std::nullopt}),
            P::openURL("codex://threads/t-1"));
}

}  // namespace
