#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Text/EnumText.h"

// What the store will do for a user's action on a session. Two commands are equal when their
// case and payload are; links compare as written.
class PlannedCommand {
 public:
  // Run the `claude` command with these arguments in this folder.
  struct Cli {
    std::vector<std::string> args;
    std::string cwd;
    bool operator==(const Cli&) const = default;
  };
  // Open a link: a remote-control session link, a Codex deep link.
  struct OpenURL {
    std::string url;
    bool operator==(const OpenURL&) const = default;
  };
  // Run a command line in the user's terminal, in this folder.
  struct Terminal {
    std::string command;
    std::string cwd;
    bool operator==(const Terminal&) const = default;
  };
  // Refuse, with the message to show.
  struct Unsupported {
    std::string message;
    bool operator==(const Unsupported&) const = default;
  };
  // Bring the first running application among these to the front.
  struct ActivateApp {
    std::vector<std::string> bundleIDs;
    bool operator==(const ActivateApp&) const = default;
  };
  // Terminate this Codex process; `start` is its start time as the process probe reports it, so
  // that the id can be checked to still name the same process.
  struct SignalTerminate {
    std::int32_t pid = 0;
    double start = 0;
    bool operator==(const SignalTerminate&) const = default;
  };
  // The session can only be stopped where it runs; the message says where.
  struct StopElsewhere {
    std::string message;
    bool operator==(const StopElsewhere&) const = default;
  };
  // Bring to the front the terminal tab that runs this process.
  struct FocusTerminal {
    std::int32_t pid = 0;
    bool operator==(const FocusTerminal&) const = default;
  };
  // Run the `claude` command to resume the session for its remote-control (web) link.
  struct ResumeForWeb {
    std::vector<std::string> args;
    std::string cwd;
    bool operator==(const ResumeForWeb&) const = default;
  };
  // Change the registry only (let go).
  struct Hide {
    bool operator==(const Hide&) const = default;
  };
  // Nothing to do: the session runs already.
  struct AlreadyRunning {
    bool operator==(const AlreadyRunning&) const = default;
  };
  // Put the session to sleep in the app only, without touching a process.
  struct CorvelSleep {
    bool operator==(const CorvelSleep&) const = default;
  };

  using Case =
      std::variant<Cli, OpenURL, Terminal, Unsupported, ActivateApp, SignalTerminate, StopElsewhere,
                   FocusTerminal, ResumeForWeb, Hide, AlreadyRunning, CorvelSleep>;

  // The cases in the order of `Case`.
  enum class Kind {
    cli,
    openURL,
    terminal,
    unsupported,
    activateApp,
    signalTerminate,
    stopElsewhere,
    focusTerminal,
    resumeForWeb,
    hide,
    alreadyRunning,
    corvelSleep
  };

  static PlannedCommand cli(std::vector<std::string> args, std::string cwd) {
    return Case(Cli{std::move(args), std::move(cwd)});
  }
  static PlannedCommand openURL(std::string url) { return Case(OpenURL{std::move(url)}); }
  static PlannedCommand terminal(std::string command, std::string cwd) {
    return Case(Terminal{std::move(command), std::move(cwd)});
  }
  static PlannedCommand unsupported(std::string message) {
    return Case(Unsupported{std::move(message)});
  }
  static PlannedCommand activateApp(std::vector<std::string> bundleIDs) {
    return Case(ActivateApp{std::move(bundleIDs)});
  }
  static PlannedCommand signalTerminate(std::int32_t pid, double start) {
    return Case(SignalTerminate{pid, start});
  }
  static PlannedCommand stopElsewhere(std::string message) {
    return Case(StopElsewhere{std::move(message)});
  }
  static PlannedCommand focusTerminal(std::int32_t pid) { return Case(FocusTerminal{pid}); }
  static PlannedCommand resumeForWeb(std::vector<std::string> args, std::string cwd) {
    return Case(ResumeForWeb{std::move(args), std::move(cwd)});
  }
  static PlannedCommand hide() { return Case(Hide{}); }
  static PlannedCommand alreadyRunning() { return Case(AlreadyRunning{}); }
  static PlannedCommand corvelSleep() { return Case(CorvelSleep{}); }

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  const Case& value() const { return value_; }
  // The payload when the command is of case `C`, else null.
  template <typename C>
  const C* as() const {
    return std::get_if<C>(&value_);
  }

  bool operator==(const PlannedCommand&) const = default;

 private:
  PlannedCommand(Case value) : value_(std::move(value)) {}

  Case value_;
};

template <>
struct EnumText<PlannedCommand::Kind> {
  using K = PlannedCommand::Kind;
  static constexpr std::array names{
      std::pair{K::cli, std::string_view("cli")},
      std::pair{K::openURL, std::string_view("openURL")},
      std::pair{K::terminal, std::string_view("terminal")},
      std::pair{K::unsupported, std::string_view("unsupported")},
      std::pair{K::activateApp, std::string_view("activateApp")},
      std::pair{K::signalTerminate, std::string_view("signalTerminate")},
      std::pair{K::stopElsewhere, std::string_view("stopElsewhere")},
      std::pair{K::focusTerminal, std::string_view("focusTerminal")},
      std::pair{K::resumeForWeb, std::string_view("resumeForWeb")},
      std::pair{K::hide, std::string_view("hide")},
      std::pair{K::alreadyRunning, std::string_view("alreadyRunning")},
      std::pair{K::corvelSleep, std::string_view("corvelSleep")}};
};

static_assert(EnumText<PlannedCommand::Kind>::names.size() ==
              std::variant_size_v<PlannedCommand::Case>);
