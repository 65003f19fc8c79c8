/*
 * Checks the steps that lead from a process to the tmux pane showing it: recognise the server,
 * work out its socket from its command line and environment, list panes and clients, choose a
 * target, and build the arguments that select it. Each step is tested on fixed text or values, so
 * no tmux has to run. The data flows one way: the parsed listing feeds the choice of target, and
 * the target's ids feed the selection.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Terminal/TmuxFocus.h"

namespace TmuxFocus {

// These printers live in the namespace of their types so that GoogleTest finds them by
// argument-dependent lookup and shows readable failures.
void PrintTo(const Pane& p, std::ostream* out) {
  *out << "pane " << p.pid << ' ' << p.pane << ' ' << p.window << ' ' << p.session;
}
void PrintTo(const Client& c, std::ostream* out) {
  *out << "client " << c.pid << ' ' << c.activity << ' ' << c.session;
}
void PrintTo(const Listing& l, std::ostream* out) {
  *out << ::testing::PrintToString(l.panes) << ", " << ::testing::PrintToString(l.clients);
}
void PrintTo(const Target& t, std::ostream* out) {
  *out << t.pane << ' ' << t.window << ' ' << t.session << " client " << t.client;
}

}  // namespace TmuxFocus

namespace {

using TmuxFocus::Client;
using TmuxFocus::Listing;
using TmuxFocus::Pane;
using TmuxFocus::Target;

// A command line as /proc/PID/cmdline holds it: each argument ends in NUL.
std::string commandLine(std::initializer_list<std::string_view> words) {
  std::string line;
  // An empty word still adds its NUL, so an empty argument remains distinguishable from a missing
  // one.
  for (const std::string_view word : words) (line += word) += '\0';
  return line;
}

TEST(TmuxFocus, TheServerIsKnownByTheNameTmuxGivesIt) {
  EXPECT_TRUE(TmuxFocus::isServer("4711 (tmux: server) S 1 4711 4711 0 -1 4194368"));
  EXPECT_FALSE(TmuxFocus::isServer("4712 (tmux: client) S 900 4712 900 34816"));
  EXPECT_FALSE(TmuxFocus::isServer("4713 (tmux) S 900 4713 900 34816"));
  // The process name here is `x) (tmux: server`, so finding "(tmux: server)" somewhere in the line
  // isn't enough; the whole name has to match.
  EXPECT_FALSE(TmuxFocus::isServer("4714 (x) (tmux: server) S 1"));  // a name with a ") ("
  EXPECT_FALSE(TmuxFocus::isServer("4715 tmux: server) S 1"));
}

TEST(TmuxFocus, TheSocketIsWorkedOutAsTmuxDoes) {
  // The cases fix the order of precedence: -S gives the path outright; -L names a socket under
  // TMUX_TMPDIR or /tmp; without either, TMUX counts up to its first comma; then comes the name
  // `default`. The number in the `tmux-1000` folder is the user id passed in. Options end at `--`
  // or at the first word that isn't one, so a -S after `new-session` belongs to that command. In
  // `-f -S new`, -S is the value of -f.
  const struct {
    const char* why;
    std::string arguments;
    ProcessEnvironment::Variables environment;
    std::optional<std::string> socket;
  } cases[] = {
      {"the default", commandLine({"tmux"}), {}, "/tmp/tmux-1000/default"},
      {"a command after the options",
       commandLine({"tmux", "-2u", "new-session", "-d", "-S", "/nope"}),
       {},
       "/tmp/tmux-1000/default"},
      {"-S with its value next", commandLine({"tmux", "-S", "/run/s"}), {}, "/run/s"},
      {"-S with its value joined", commandLine({"tmux", "-S/run/s", "new"}), {}, "/run/s"},
      {"-S after other letters", commandLine({"tmux", "-2uS", "/run/s"}), {}, "/run/s"},
      {"-S over -L in any order",
       commandLine({"tmux", "-S", "/run/s", "-L", "work"}),
       {},
       "/run/s"},
      {"a value that looks like an option",
       commandLine({"tmux", "-f", "-S", "new"}),
       {},
       "/tmp/tmux-1000/default"},
      {"-L", commandLine({"tmux", "-L", "work", "attach"}), {}, "/tmp/tmux-1000/work"},
      {"-L joined, after -f",
       commandLine({"tmux", "-f", "/dev/null", "-Lwork"}),
       {},
       "/tmp/tmux-1000/work"},
      {"the last -L", commandLine({"tmux", "-L", "one", "-L", "two"}), {}, "/tmp/tmux-1000/two"},
      {"options end at --",
       commandLine({"tmux", "--", "-L", "work"}),
       {},
       "/tmp/tmux-1000/default"},
      {"TMUX_TMPDIR",
       commandLine({"tmux", "-L", "work"}),
       {{"TMUX_TMPDIR", "/var/t/"}},
       "/var/t/tmux-1000/work"},
      {"an empty TMUX_TMPDIR",
       commandLine({"tmux"}),
       {{"TMUX_TMPDIR", ""}},
       "/tmp/tmux-1000/default"},
      {"TMUX of a server started inside tmux",
       commandLine({"tmux"}),
       {{"TMUX", "/tmp/tmux-1000/outer,1234,0"}, {"TMUX_TMPDIR", "/var/t"}},
       "/tmp/tmux-1000/outer"},
      {"TMUX under -L",
       commandLine({"tmux", "-L", "work"}),
       {{"TMUX", "/tmp/tmux-1000/outer,1234,0"}},
       "/tmp/tmux-1000/work"},
      {"a relative -S from the server's folder",
       commandLine({"tmux", "-S", "run/../s"}),
       {},
       "/home/me/s"},
      {"a relative TMUX_TMPDIR",
       commandLine({"tmux"}),
       {{"TMUX_TMPDIR", "t"}},
       "/home/me/t/tmux-1000/default"},
      {"-S without its value", commandLine({"tmux", "-S"}), {}, std::nullopt},
      {"an empty -S", commandLine({"tmux", "-S", "", "new"}), {}, std::nullopt},
      {"no command line", std::string(), {}, std::nullopt},
  };
  // The folder /home/me anchors relative paths, and the result is normalised: `run/../s` becomes
  // /home/me/s.
  for (const auto& c : cases)
    EXPECT_EQ(TmuxFocus::socketPath(c.arguments, c.environment, "/home/me", 1000), c.socket)
        << c.why;
}

TEST(TmuxFocus, ARelativePathNeedsTheServersFolder) {
  // A relative socket can't be resolved when the folder is empty or reads `home (deleted)`, so
  // there is no path rather than one relative to the wrong process. An absolute -S needs no folder
  // and still works.
  const std::string relative = commandLine({"tmux", "-S", "s"});
  EXPECT_EQ(TmuxFocus::socketPath(relative, {}, "", 1000), std::nullopt);
  EXPECT_EQ(TmuxFocus::socketPath(relative, {}, "home (deleted)", 1000), std::nullopt);
  EXPECT_EQ(TmuxFocus::socketPath(commandLine({"tmux", "-S", "/s"}), {}, "", 1000), "/s");
}

TEST(TmuxFocus, TheListingAsksForIdsOnly) {
  // The lone ";" is tmux's own separator, so one call runs both listings. The leading words `pane`
  // and `client` tell their lines apart, and ids contain no spaces, unlike names, so a line can be
  // split at spaces. A space in the socket path needs no quoting because the path is an argument
  // of its own.
  EXPECT_EQ(TmuxFocus::listArguments("/run/my sock"),
            (std::vector<std::string>{"-S", "/run/my sock", "list-panes", "-a", "-F",
                                      "pane #{pane_pid} #{pane_id} #{window_id} #{session_id}", ";",
                                      "list-clients", "-F",
                                      "client #{client_pid} #{client_activity} #{session_id}"}));
}

TEST(TmuxFocus, ParsesTheListingAndLeavesOutOtherLines) {
  // A malformed line is skipped without giving up on the rest. Pane 301 appears twice because its
  // window is in two sessions, and both entries are kept since the choice of target needs each
  // session.
  const std::string output =
      "pane 300 %0 @0 $0\n"
      "pane 301 %1 @1 $0\n"
      "pane 301 %1 @1 $2\n"
      "client 400 1798824154 $2\n"
      "pane 302 %2 @2\n"              // a field short
      "pane 303 %3 @3 $0 x\n"         // a field over
      "pane 304 3 @3 $0\n"            // no sign on the pane's id
      "pane 305 %4 @4 $a\n"           // a session id that is no number
      "pane 0 %5 @5 $0\n"             // no process
      "pane -7 %5 @5 $0\n"            // a negative process
      "client 401 soon $0\n"          // no activity
      "client 402 1798824100 0\n"     // no session
      "client 405 1798824100 $0 x\n"  // a field over
      "window 403 %6 @6 $0\n"         // another kind of line
      "\n"
      "client 404 1798824200 $0";  // no final line feed
  EXPECT_EQ(TmuxFocus::parseListing(output),
            (Listing{{{300, "%0", "@0", "$0"}, {301, "%1", "@1", "$0"}, {301, "%1", "@1", "$2"}},
                     {{400, 1798824154, "$2"}, {404, 1798824200, "$0"}}}));
  // Empty output is an empty listing, not a failure.
  EXPECT_EQ(TmuxFocus::parseListing(""), Listing{});
}

TEST(TmuxFocus, TheTargetIsTheHoldingPaneShownByTheLatestClient) {
  // Window @1 is linked into sessions $0 and $2; the session's process 100 runs under 301.
  const Listing listing{{{300, "%0", "@0", "$0"},
                         {301, "%1", "@1", "$0"},
                         {301, "%1", "@1", "$2"},
                         {302, "%2", "@2", "$1"}},
                        {{400, 50, "$0"}, {401, 70, "$2"}, {402, 90, "$1"}, {403, 60, "$0"}}};
  // The chain runs from the process up through its ancestors; 301 is the one that is a pane's
  // process.
  const std::vector<std::int32_t> chain = {100, 200, 301};
  // Pane %1 can be seen through $0 or $2. Their clients have activity 50, 60 and 70, so client 401
  // in $2 wins. Client 402 is more recent at 90, but it shows $1, which doesn't hold the pane.
  EXPECT_EQ(TmuxFocus::target(chain, listing), (Target{"%1", "@1", "$2", 401}));

  // On equal activity the client listed first wins, so a later one must be strictly more recent. A
  // target needs both a pane and a client showing its session; if either is missing there is none.
  const struct {
    const char* why;
    std::vector<std::int32_t> chain;
    std::vector<Client> clients;
    std::optional<Target> target;
  } cases[] = {
      {"the pane's own process", {300}, listing.clients, Target{"%0", "@0", "$0", 403}},
      {"the first of clients alike",
       {300},
       {{400, 60, "$0"}, {403, 60, "$0"}},
       Target{"%0", "@0", "$0", 400}},
      {"no pane holds the process", {100, 200}, listing.clients, std::nullopt},
      {"no client shows the pane's session", {302}, {{400, 50, "$0"}}, std::nullopt},
      {"no client at all", {301}, {}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TmuxFocus::target(c.chain, {listing.panes, c.clients}), c.target) << c.why;
}

TEST(TmuxFocus, SelectionTakesTheWindowInTheClientsSessionThenThePane) {
  // `$2:@1` names the window within that session, which matters when it is linked into several:
  // the window must change where the chosen client is looking. The pane id needs no such prefix,
  // and the client's pid isn't used.
  EXPECT_EQ(TmuxFocus::selectArguments("/run/s", {"%1", "@1", "$2", 401}),
            (std::vector<std::string>{"-S", "/run/s", "select-window", "-t", "$2:@1", ";",
                                      "select-pane", "-t", "%1"}));
}

}  // namespace
