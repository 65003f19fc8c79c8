#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QObject>
#include <QThreadPool>

#include "Terminal/TerminalApp.h"

// Runs a shell command in the user's terminal emulator: writes it as a command file into the
// private scripts folder and starts the emulator on that file. Runs are done one at a time on
// the launcher's own worker; each answer comes back once, on the main thread. Make and destroy
// it on the main thread; destroying it waits for the run in progress.
class TerminalLauncher {
 public:
  // None when the emulator started (not that the command succeeded), else the user's text.
  using Done = std::function<void(std::optional<std::string> failure)>;

  // What the launcher takes from the app's surroundings, fixed when it is made.
  struct Host {
    std::optional<std::string> terminal;  // $TERMINAL
    std::optional<std::string> path;      // $PATH
    std::string home;                     // where the emulator starts, as "~" in the file
    static Host live();
  };

  explicit TerminalLauncher(Host host);
  ~TerminalLauncher();
  TerminalLauncher(const TerminalLauncher&) = delete;
  TerminalLauncher& operator=(const TerminalLauncher&) = delete;

  // Runs `command` in `cwd` in the chosen terminal, or in the default one when the choice is
  // not installed; the stored choice is left as it is.
  void run(std::string command, std::string cwd, TerminalApp app,
           std::optional<std::string> scriptsDir, Done done);

  // Neither iTerm2 nor Warp has a Linux build whose executable could be verified; the default
  // terminal stands in for Terminal and is never asked about.
  static bool installed(std::string_view bundleID);

 private:
  std::optional<std::string> launch(const std::string& command, const std::string& cwd,
                                    TerminalApp app,
                                    const std::optional<std::string>& scriptsDir) const;

  const Host host_;
  QObject main_;  // answers are delivered in its thread, the main one
  QThreadPool worker_;
};
