#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Terminal/ProcessEnvironment.h"

// A session inside tmux runs below the tmux server, which is no child of the terminal: the
// terminal holds a tmux client. These rules find the server's socket, read its answer about
// panes and clients, and pick the pane to select and the client whose terminal comes forward.
namespace TmuxFocus {

// Whether a /proc/PID/stat text is a tmux server's: tmux names its server process so.
bool isServer(std::string_view statText);

// The socket the server listens on, worked out as tmux itself does when it starts: `-S PATH`,
// else the path in `TMUX` when no `-L` is given, else `-L NAME` (or "default") in
// "tmux-UID" under `TMUX_TMPDIR` or /tmp. `arguments` is the server's NUL-separated command
// line, `environment` its environment (only those two variables are read), `folder` its
// working folder, which a relative path starts from; nothing when the command line is not
// tmux's.
std::optional<std::string> socketPath(std::string_view arguments,
                                      const ProcessEnvironment::Variables& environment,
                                      std::string_view folder, std::uint32_t uid);

struct Pane {
  std::int32_t pid = 0;  // the process tmux started in the pane
  std::string pane;      // "%N"
  std::string window;    // "@N"
  std::string session;   // "$N", one line for each session the window is linked into
  bool operator==(const Pane&) const = default;
};

struct Client {
  std::int32_t pid = 0;
  std::int64_t activity = 0;  // seconds since 1970 of its last input
  std::string session;        // "$N", the session it shows
  bool operator==(const Client&) const = default;
};

struct Listing {
  std::vector<Pane> panes;
  std::vector<Client> clients;
  bool operator==(const Listing&) const = default;
};

// The arguments after the executable that ask the server at `socket` for its panes and clients
// in one run, in the lines that parseListing reads.
std::vector<std::string> listArguments(const std::string& socket);

// The lines of listArguments' output; a line that is not as asked is left out.
Listing parseListing(std::string_view output);

struct Target {
  std::string pane;
  std::string window;
  std::string session;  // the chosen client's
  std::int32_t client = 0;
  bool operator==(const Target&) const = default;
};

// The pane whose process is one of `chain` (the session's process and its parents below the
// server), shown by the attached client with the latest activity; nothing when no pane holds the
// process or no client shows one of the pane's sessions.
std::optional<Target> target(const std::vector<std::int32_t>& chain, const Listing& listing);

// The arguments after the executable that make the target's window current in its session and
// the pane current in its window, in one run.
std::vector<std::string> selectArguments(const std::string& socket, const Target& target);

}  // namespace TmuxFocus
