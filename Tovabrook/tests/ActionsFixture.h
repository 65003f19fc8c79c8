#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FileText.h"
#include "ModelFixture.h"
#include "ModelRegistry.h"

// A model over a registry of sessions whose store answers the focus, terminal and link steps
// through replies the test holds, so that an action stays in flight until the test answers it.
struct ActionsFixture {
  explicit ActionsFixture(const std::vector<SessionEntry>& entries,
                          nlohmann::json stored = nlohmann::json::object())
      : base(std::move(stored)) {
    writeRegistry(base, entries);
    AppModel& built = base.model();
    built.store().onFocusTerminal = [this](std::int32_t, CorvelStore::Reply<bool> done) {
      focusReplies.push_back(std::move(done));
    };
    built.store().onRunInTerminal = [this](const std::string&, const std::string&,
                                           CorvelStore::Reply<std::optional<std::string>> done) {
      terminalReplies.push_back(std::move(done));
    };
    built.store().onOpenURL = [this](const std::string& url, CorvelStore::Reply<bool> done) {
      opened.push_back(url);
      done(true);
    };
  }

  AppModel& model() { return base.model(); }
  // Runs the queued work, with time standing still.
  void settle() { base.executor.drain(); }

  // The action log's lines.
  std::vector<std::string> logLines() const {
    std::vector<std::string> lines;
    const std::string text = readFile(base.support / "actions.log");
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }

  std::optional<std::string> toastText() const {
    const auto& toast = const_cast<ActionsFixture*>(this)->model().toast();
    return toast ? std::optional(toast->text) : std::nullopt;
  }

  ModelFixture base;
  std::vector<CorvelStore::Reply<bool>> focusReplies;
  std::vector<CorvelStore::Reply<std::optional<std::string>>> terminalReplies;
  std::vector<std::string> opened;
};

// A Claude Code session open in a terminal, its process known.
inline SessionEntry liveTerminalSession(const std::string& id, const std::string& name) {
  return SessionEntry{
      .id = id, .name = name, .cwd = "/w", .character = CharacterAssignment{}, .lastPid = 4242};
}

// A Codex session of the Codex app that is at work.
inline SessionEntry workingCodexAppSession(const std::string& thread, const std::string& name) {
  return SessionEntry{.id = codexKey(thread),
                      .name = name,
                      .cwd = "/w",
                      .origin = SessionOrigin::codexApp,
                      .character = CharacterAssignment{},
                      .provider = SessionProvider::codex,
                      .codexPhase = CodexPhase::working};
}

inline Friend shownFriend(const SessionEntry& entry, CorvelState state, bool stripOut = false) {
  Friend one;
  one.id = entry.id;
  one.name = entry.name;
  one.state = std::move(state);
  one.stripOut = stripOut;
  one.provider = entry.provider;
  return one;
}
