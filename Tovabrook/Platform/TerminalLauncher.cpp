/*
 * Turns a shell command into a script file and opens the user's terminal emulator on it. Callers
 * queue a run on the single-threaded worker, where the script is written, the emulator found and
 * the process started detached. The outcome then travels back as a queued call to the thread of
 * the launcher's own QObject. The host settings are constant after construction, so the worker
 * reads them without a lock.
 */
#include "Platform/TerminalLauncher.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <QMetaObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "CodexAncestor.h"
#include "Files/ExecutableFile.h"
#include "L10n/L10n.h"
#include "Platform/ScriptsFolder.h"
#include "Platform/TerminalEmulator.h"
#include "Terminal/TerminalScript.h"
#include "Terminal/TerminalScriptFailure.h"

namespace {

// After the command the window stays open with the user's shell in the session's folder, as a
// terminal tab does.
constexpr std::string_view keepOpen = "exec \"${SHELL:-/bin/sh}\"\n";

// An unset variable gives none, while one set to nothing gives an empty string. The value is
// copied because a later change to the environment may invalidate getenv's pointer.
std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// The name that decides the emulator's arguments: that of the file its links end at.
std::string realName(const std::string& emulator) {
  // The error_code overload keeps a broken link from throwing; the name then comes from the path
  // as given. A link /usr/bin/term that ends at /usr/bin/xterm yields "xterm".
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(emulator, error);
  return error ? CodexAncestor::lastComponent(emulator) : resolved.filename().string();
}

}  // namespace

TerminalLauncher::Host TerminalLauncher::Host::live() {
  return {variable("TERMINAL"), variable("PATH"), variable("HOME").value_or("/")};
}

// One thread is what makes the runs sequential: a second run waits in the pool's queue until the
// first has returned.
TerminalLauncher::TerminalLauncher(Host host) : host_(std::move(host)) {
  worker_.setMaxThreadCount(1);
}

// A queued run holds `this` and uses host_ and main_, so they must outlive it.
TerminalLauncher::~TerminalLauncher() { worker_.waitForDone(); }

// Handed to TerminalApps::resolved as its test, this makes an app that is asked about count as not
// installed.
bool TerminalLauncher::installed(std::string_view) { return false; }

void TerminalLauncher::run(std::string command, std::string cwd, TerminalApp app,
                           std::optional<std::string> scriptsDir, Done done) {
  // The arguments are moved into the task, since the caller's strings are gone by the time the
  // worker runs it.
  worker_.start([this, command = std::move(command), cwd = std::move(cwd), app,
                 scriptsDir = std::move(scriptsDir), done = std::move(done)] {
    auto failure = launch(command, cwd, app, scriptsDir);
    QMetaObject::invokeMethod(
        &main_, [done, failure = std::move(failure)] { done(failure); }, Qt::QueuedConnection);
  });
}

std::optional<std::string> TerminalLauncher::launch(
    const std::string& command, const std::string& cwd, TerminalApp app,
    const std::optional<std::string>& scriptsDir) const {
  // The choice of app affects only the name shown in failure texts; the emulator itself is found
  // from the host's $TERMINAL and $PATH.
  const std::string name(TerminalApps::displayName(TerminalApps::resolved(app, installed)));
  if (!scriptsDir) return L10n::tr("터미널을 열 스크립트를 만들지 못했어요");
  const auto failed = [&name](std::optional<std::string> reason) {
    return TerminalScriptFailure(std::nullopt, std::move(reason)).message(name);
  };

  const auto file = ScriptsFolder::write(
      *scriptsDir, TerminalScript::commandFile(command, cwd) + std::string(keepOpen));
  if (!file) return failed(name);
  const auto emulator = TerminalEmulator::find(host_.terminal, host_.path);
  if (!emulator) return failed(name);
  std::vector<std::string> arguments =
      TerminalEmulator::arguments(realName(*emulator), *emulator, *file);
  // A bare program name is looked up in the host's stored PATH, the one the emulator was searched
  // in; a name with a slash is used as it is.
  if (arguments.front().find('/') == std::string::npos) {
    const auto program = Files::findOnPath(arguments.front(), host_.path.value_or(""));
    if (!program) return failed(name);
    arguments.front() = *program;
  }

  QProcess process;
  process.setProgram(QString::fromStdString(arguments.front()));
  QStringList rest;
  for (std::size_t i = 1; i < arguments.size(); ++i) rest << QString::fromStdString(arguments[i]);
  process.setArguments(rest);
  process.setWorkingDirectory(QString::fromStdString(host_.home));
  // Detached, the emulator outlives both this QProcess and the app, so only a failure to start can
  // be reported.
  if (!process.startDetached()) {
    const std::string reason = process.errorString().toStdString();
    return failed(reason.empty() ? std::nullopt : std::optional<std::string>(reason));
  }
  return std::nullopt;
}
