/*
 * Maps a session action to a PlannedCommand value and runs nothing itself. plan settles creates,
 * unknown sessions and letGo, then passes the rest to claudePlan or codexPlan by provider. Those
 * two check the ids before any command is built, so the helpers they call can place ids in
 * arguments, terminal lines and links. The helpers then choose by kind, origin, liveness and open
 * mode, and a combination that has no command falls out of its switch into a refusal. No state is
 * kept between calls.
 */
#include "Store/ActionPlanner.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "Claude/IDEApp.h"
#include "Claude/RemoteControlURL.h"
#include "Graphemes.h"
#include "L10n/L10n.h"
#include "Terminal/TerminalScript.h"

namespace ActionPlanner {
namespace {

using Kind = SessionAction::Kind;

constexpr std::string_view sessionNotFound = "세션을 찾을 수 없어요";
constexpr std::string_view jobNotFound = "작업 정보를 찾을 수 없어요";
constexpr std::string_view codexNotFound = "Codex를 찾지 못했어요";
constexpr std::string_view openInTerminalWindow = "터미널 창에서 열려 있어요";
constexpr std::string_view stopInTerminal = "터미널에서 직접 종료해 주세요";
constexpr std::string_view stopInIDE = "IDE에서 멈춰 주세요";

// Translation happens here, so callers hand over the Korean text as written and must not translate
// it first.
PlannedCommand refused(std::string_view message) {
  return PlannedCommand::unsupported(L10n::tr(message));
}

// Differs from refused in the kind of command returned: codexSleep uses it for sessions that are
// in the middle of work.
PlannedCommand stopElsewhere(std::string_view message) {
  return PlannedCommand::stopElsewhere(L10n::tr(message));
}

std::string shellWord(std::string_view text) { return TerminalScript::shellQuote(text); }

// The ranges are spelled out because std::isalnum depends on the locale and is undefined for
// negative char values, which bytes of multi-byte text can be.
bool isAsciiAlphanumeric(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Whether the whole text is one character passing `first` and then only characters passing
// `rest`. Checked byte by byte, so no byte of a multi-byte character passes, and nothing may
// follow the last allowed character, not even a line feed.
template <typename First, typename Rest>
bool consistsOf(std::string_view text, First first, Rest rest) {
  // The emptiness test must come first: front() and begin() + 1 are undefined on an empty view.
  return !text.empty() && first(text.front()) && std::all_of(text.begin() + 1, text.end(), rest);
}

// Codex thread ids go into terminal lines and links: letters, digits and "-", no leading "-".
bool isCodexThreadId(std::string_view text) {
  return consistsOf(text, isAsciiAlphanumeric,
                    [](char c) { return isAsciiAlphanumeric(c) || c == '-'; });
}

PlannedCommand create(const SessionAction& action) {
  std::vector<std::string> args{"--bg"};
  // Without remote control the name is not the command's business; the store holds it.
  if (action.remoteControl()) {
    args.emplace_back("--remote-control");
    // A name that cleans to nothing adds no argument, so the list is then just --bg and
    // --remote-control.
    if (auto name = SessionEntry::cleanCustomName(action.name())) args.push_back(std::move(*name));
  }
  return PlannedCommand::cli(std::move(args), action.cwd());
}

// Claude sessions. Ids and names are separate arguments of `claude`, never quoted; in terminal
// lines every variable part is quoted. The folder is always the entry's as stored.

PlannedCommand openInIDE(const SessionEntry& entry) {
  // The link can be missing, and the user is then asked to open the session in the IDE by hand.
  if (auto link = IDEApp::claudeOpenURL(entry.id, entry.ideBundleId))
    return PlannedCommand::openURL(std::move(*link));
  return refused("IDE에서 열어 주세요");
}

// The id stands bare after --resume, which relies on claudePlan having refused ids with a leading
// "-".
PlannedCommand resumeInDesktopApp(const SessionEntry& entry) {
  return PlannedCommand::cli({"--desktop", "--resume", entry.id}, entry.cwd);
}

std::string resumeLine(const SessionEntry& entry) {
  return "claude --resume " + shellWord(entry.id);
}

// Waking a session and entering a live one differ only for terminal and background sessions.
PlannedCommand byOrigin(const SessionEntry& entry, PlannedCommand terminal,
                        PlannedCommand background) {
  // Callers build both commands before the choice is made, so building them must stay free of side
  // effects. The switch has no default, which lets a compiler warn when an origin is added.
  switch (entry.origin) {
    case SessionOrigin::terminal:
      return terminal;
    case SessionOrigin::background:
      return background;
    case SessionOrigin::desktop:
      return resumeInDesktopApp(entry);
    case SessionOrigin::ide:
      return openInIDE(entry);
    case SessionOrigin::codexApp:
      break;
  }
  return refused(sessionNotFound);
}

// For id ab12 with remote control under the name "my work", a terminal session gets the line
// claude --resume ab12 --remote-control "my work", with id and name quoted by shellWord. A
// background session is respawned by its short id instead.
PlannedCommand claudeWake(const SessionEntry& entry, const std::string& shortId, bool isAlive) {
  if (isAlive) return PlannedCommand::alreadyRunning();
  std::string command = resumeLine(entry);
  // The flag is added to the terminal line only; byOrigin's other branches do not use this string.
  if (entry.remoteControl) command += " --remote-control " + shellWord(entry.remoteControlName());
  return byOrigin(entry, PlannedCommand::terminal(std::move(command), entry.cwd),
                  PlannedCommand::cli({"respawn", shortId}, entry.cwd));
}

PlannedCommand claudeEnterAlive(const SessionEntry& entry, const std::string& shortId,
                                OpenMode mode) {
  // Tested before the origin, so a live terminal, background or desktop session with a bridge
  // opens as a link unless the terminal was asked for. If no link can be made from the bridge id,
  // control falls through to the choice by origin.
  if (mode != OpenMode::terminal && entry.remoteControl && entry.bridgeSessionId) {
    if (auto link = RemoteControlURL::from(*entry.bridgeSessionId))
      return PlannedCommand::openURL(std::move(*link));
  }
  // A live terminal session already has its window, so it is focused through the last pid rather
  // than resumed a second time; with no pid the user is only told where it is open.
  return byOrigin(
      entry,
      entry.lastPid ? PlannedCommand::focusTerminal(*entry.lastPid) : refused(openInTerminalWindow),
      PlannedCommand::terminal("claude attach " + shellWord(shortId), entry.cwd));
}

PlannedCommand claudeEnter(const SessionEntry& entry, const std::string& shortId, bool isAlive,
                           OpenMode mode) {
  // Comes before the liveness test because an IDE session gets the same link whether it is alive
  // or not.
  if (entry.origin == SessionOrigin::ide) return openInIDE(entry);
  if (isAlive) return claudeEnterAlive(entry, shortId, mode);
  // A terminal session reopens in a terminal unless the user asked for the web.
  if (entry.origin == SessionOrigin::terminal && mode != OpenMode::web)
    return claudeWake(entry, shortId, false);
  // What arrives here is not alive: background and desktop sessions in any mode, and terminal
  // sessions for the web only. Unlike claudeWake, the terminal case resumes a background session
  // by its full id, not by respawning the job.
  switch (mode) {
    case OpenMode::app:
      return resumeInDesktopApp(entry);
    case OpenMode::terminal:
      return PlannedCommand::terminal(resumeLine(entry), entry.cwd);
    case OpenMode::web:
      return PlannedCommand::resumeForWeb(
          {"--bg", "--resume", entry.id, "--remote-control", entry.remoteControlName()}, entry.cwd);
  }
  return refused(sessionNotFound);
}

// Liveness is not passed in, so the answer rests on the origin alone, and only background sessions
// get a command.
PlannedCommand claudeSleep(const SessionEntry& entry, const std::string& shortId) {
  switch (entry.origin) {
    case SessionOrigin::terminal:
      return refused(stopInTerminal);
    case SessionOrigin::background:
      return PlannedCommand::cli({"stop", shortId}, entry.cwd);
    case SessionOrigin::desktop:
      return refused("Claude 앱에서 종료해 주세요");
    case SessionOrigin::ide:
      return refused(stopInIDE);
    case SessionOrigin::codexApp:
      break;
  }
  return refused(sessionNotFound);
}

PlannedCommand claudePlan(Kind kind, const SessionEntry& entry, bool isAlive, OpenMode mode) {
  if (entry.origin == SessionOrigin::codexApp) return refused(sessionNotFound);
  // Without this test shortId would fall back to the start of the session id, and stop, attach or
  // respawn would be given something that is not a job id.
  if (entry.origin == SessionOrigin::background && !entry.jobShortId) return refused(jobNotFound);
  const std::string shortId = ActionPlanner::shortId(entry);
  // Both are checked because the short id may be only the first 8 characters: a bad character
  // later in the session id would pass if the short one alone were tested.
  if (!isClaudeId(shortId) || !isClaudeId(entry.id)) return refused(jobNotFound);
  switch (kind) {
    case Kind::enter:
      return claudeEnter(entry, shortId, isAlive, mode);
    case Kind::wake:
      return claudeWake(entry, shortId, isAlive);
    case Kind::sleep:
      return claudeSleep(entry, shortId);
    // plan answers these two before the provider split; they are listed to keep the switch
    // complete.
    case Kind::create:
    case Kind::letGo:
      break;
  }
  return refused(sessionNotFound);
}

// Codex sessions, by thread id.

struct CodexSession {
  // A reference, like command below: the struct must not outlive codexPlan's arguments, so it is
  // only passed down the call and never stored.
  const SessionEntry& entry;
  std::string threadId;
  const std::optional<std::string>& command;
};

// A command path goes into a terminal line, whose runner drops control characters: refused
// rather than have another path run.
PlannedCommand codexTerminalResume(const CodexSession& codex) {
  if (!codex.command || TerminalScript::hasControlCharacters(*codex.command))
    return refused(codexNotFound);
  // An entry without a folder runs in "~", so the command never gets an empty one.
  const std::string& cwd = codex.entry.cwd;
  return PlannedCommand::terminal(
      shellWord(*codex.command) + " resume " + shellWord(codex.threadId), cwd.empty() ? "~" : cwd);
}

// The thread's deep link; none when the id cannot stand as a path segment of a link.
std::optional<std::string> threadLink(std::string_view threadId) {
  // These characters need no percent-encoding in a URL, so the id can be appended unchanged. The
  // set is wider than what isCodexThreadId admits, so ids coming through codexPlan pass.
  const auto unreserved = [](char c) {
    return isAsciiAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~';
  };
  if (threadId.empty() || !std::all_of(threadId.begin(), threadId.end(), unreserved))
    return std::nullopt;
  return "codex://threads/" + std::string(threadId);
}

PlannedCommand codexOpen(const CodexSession& codex) {
  switch (codex.entry.origin) {
    case SessionOrigin::terminal:
      return codexTerminalResume(codex);
    case SessionOrigin::ide:
      // The plan carries no thread here: it lists the known IDEs, and one of them is to be brought
      // forward.
      return PlannedCommand::activateApp(
          {IDEApp::knownBundleIDs.begin(), IDEApp::knownBundleIDs.end()});
    case SessionOrigin::codexApp:
      if (auto link = threadLink(codex.threadId)) return PlannedCommand::openURL(std::move(*link));
      break;
    case SessionOrigin::background:
    case SessionOrigin::desktop:
      break;
  }
  return refused(sessionNotFound);
}

PlannedCommand codexSleep(const SessionEntry& entry, bool sharesProcess) {
  // Waiting for an approval counts as active: the turn is unfinished, so it has to be stopped
  // where it runs.
  const bool active =
      entry.codexPhase == CodexPhase::working || entry.codexPhase == CodexPhase::approval;
  switch (entry.origin) {
    case SessionOrigin::terminal:
      // Only a process known to be this session's alone may be ended from here.
      if (entry.codexConfirmed && !sharesProcess) {
        // The start time goes along with the pid because the system reuses pids; the number alone
        // could name a later, unrelated process.
        if (entry.codexPid && entry.codexProcStart)
          return PlannedCommand::signalTerminate(*entry.codexPid, *entry.codexProcStart);
        return refused(stopInTerminal);
      }
      // Reached when the process is unconfirmed or shared, so it is never signalled: an active
      // session must be stopped in Codex, an idle one only sleeps within the store.
      return active ? stopElsewhere("Codex에서 멈춰 주세요") : PlannedCommand::corvelSleep();
    case SessionOrigin::ide:
      return active ? stopElsewhere(stopInIDE) : PlannedCommand::corvelSleep();
    case SessionOrigin::codexApp:
      return active ? stopElsewhere("Codex 앱에서 멈춰 주세요") : PlannedCommand::corvelSleep();
    case SessionOrigin::background:
    case SessionOrigin::desktop:
      break;
  }
  return refused(sessionNotFound);
}

PlannedCommand codexEnter(const CodexSession& codex, bool isAlive, OpenMode mode,
                          bool codexAppInstalled) {
  const SessionEntry& entry = codex.entry;
  if (isAlive) {
    // Only terminal sessions have a window to focus; the others open the same way alive or asleep.
    if (entry.origin != SessionOrigin::terminal) return codexOpen(codex);
    // The pid is used only once the session is confirmed, since otherwise the window brought
    // forward might be another session's.
    if (!entry.codexConfirmed) return refused("Codex에서 열려 있어요");
    if (!entry.codexPid) return refused(openInTerminalWindow);
    return PlannedCommand::focusTerminal(*entry.codexPid);
  }
  // The deep link needs the Codex app, so without it even an app or web request resumes in a
  // terminal.
  if (entry.origin == SessionOrigin::codexApp && (mode == OpenMode::terminal || !codexAppInstalled))
    return codexTerminalResume(codex);
  return codexOpen(codex);
}

PlannedCommand codexPlan(Kind kind, const SessionEntry& entry, bool isAlive,
                         const std::optional<std::string>& codexCommand, bool sharesProcess,
                         OpenMode mode, bool codexAppInstalled) {
  const CodexSession codex{entry, entry.nativeId(), codexCommand};
  // Guards everything below: the id later goes into a terminal line or a link.
  if (!isCodexThreadId(codex.threadId)) return refused(sessionNotFound);
  switch (kind) {
    case Kind::sleep:
      return isAlive ? codexSleep(entry, sharesProcess)
                     : refused("자고 있어요. 깨우면 다시 열려요");
    case Kind::wake:
      return isAlive ? PlannedCommand::alreadyRunning() : codexOpen(codex);
    case Kind::enter:
      return codexEnter(codex, isAlive, mode, codexAppInstalled);
    case Kind::create:
    case Kind::letGo:
      break;
  }
  return refused(sessionNotFound);
}

}  // namespace

bool isClaudeId(std::string_view text) {
  return consistsOf(
      text, [](char c) { return isAsciiAlphanumeric(c) || c == '_'; },
      [](char c) { return isAsciiAlphanumeric(c) || c == '_' || c == '-'; });
}

PlannedCommand plan(const SessionAction& action, const std::optional<SessionEntry>& entry,
                    bool isAlive, const std::optional<std::string>& codexCommand,
                    bool sharesProcess, OpenMode mode, bool codexAppInstalled) {
  // Must precede the entry test, since a create has no entry yet.
  if (action.kind() == Kind::create) return create(action);
  if (!entry) return refused(sessionNotFound);
  // Decided before the provider split and the id checks, so a session whose id would be refused
  // can still be hidden.
  if (action.kind() == Kind::letGo) return PlannedCommand::hide();
  if (entry->provider == SessionProvider::codex)
    return codexPlan(action.kind(), *entry, isAlive, codexCommand, sharesProcess, mode,
                     codexAppInstalled);
  return claudePlan(action.kind(), *entry, isAlive, mode);
}

// claudePlan calls this before checking the id, so the result must pass isClaudeId before use.
// With no job, 0a1b2c3d-4e5f gives 0a1b2c3d.
std::string shortId(const SessionEntry& entry) {
  return entry.jobShortId ? *entry.jobShortId : Graphemes::prefix(entry.id, 8);
}

}  // namespace ActionPlanner
