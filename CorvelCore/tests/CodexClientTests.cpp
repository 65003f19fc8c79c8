/*
 * Checks how CodexClient::find picks, from a list of running processes, the client that a thread
 * belongs to. The cases share one constant table and vary only the folder and the instant the
 * thread began, and a result is compared by its pid.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Codex/CodexClient.h"

namespace {

// Unix seconds. Starts and beginnings are offsets from it, so ten - 250 is 09:55:50.
constexpr double ten = 1714557600;  // 2024-05-01T10:00:00Z

RunningCodex client(std::int32_t pid, double start, const std::string& cwd) {
  return RunningCodex{.pid = pid, .start = start, .cwd = cwd, .hasTerminal = true};
}

// Two clients in one folder, one in another, and what runs in the first folder besides: the
// shared server that the first client started there, now under init, and a Codex without a
// terminal.
const std::vector<RunningCodex> table{
    client(610, ten - 300, "/work/proj"),
    RunningCodex{.pid = 700,
                 .start = ten - 900,
                 .cwd = "/work/proj",
                 .hasTerminal = false,
                 .sharedServer = true},
    client(620, ten - 100, "/work/proj"),
    client(630, ten - 50, "/work/other"),
    RunningCodex{.pid = 640, .start = ten - 20, .cwd = "/work/proj", .hasTerminal = false},
    RunningCodex{.pid = 650, .start = ten - 900, .cwd = "/work/served", .sharedServer = true},
    client(660, ten - 500, "/work/both"),
    RunningCodex{.pid = 670, .start = std::nullopt, .cwd = "/work/both", .hasTerminal = true},
};

// A start may lie up to a second after the beginning. Pid 620 started at ten - 100: a thread begun
// at ten - 100.9 still gets it, being 0.9 s early, while one begun at ten - 101.5 falls back to
// 610. The beginning only decides between several clients; a lone one is taken without it.
TEST(CodexClient, TheClientInTheThreadsFolderStartedNearestBeforeTheThreadBegan) {
  const struct {
    const char* what;
    const char* cwd;
    std::optional<double> began;
    // The expected pid; nullopt means that no client may be chosen.
    std::optional<std::int32_t> client;
  } cases[] = {
      {"the later client began after", "/work/proj", ten - 250, 610},
      {"both began before", "/work/proj", ten - 90, 620},
      {"a start read up to a second late", "/work/proj", ten - 100.9, 620},
      {"a start more than a second late", "/work/proj", ten - 101.5, 610},
      {"both began after", "/work/proj", ten - 400, std::nullopt},
      {"no beginning to choose by", "/work/proj", std::nullopt, std::nullopt},
      {"one alone, whenever it started", "/work/other", ten - 400, 630},
      {"one alone without a beginning", "/work/other", std::nullopt, 630},
      {"only the server there", "/work/served", ten, std::nullopt},
      {"a start unknown does not come first", "/work/both", ten, 660},
      {"nothing there", "/work/none", ten, std::nullopt},
      {"no folder", "", ten, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto began = c.began ? std::optional(Instant(*c.began)) : std::nullopt;
    const auto found = CodexClient::find(table, c.cwd, began);
    EXPECT_EQ(found ? std::optional(found->pid) : std::nullopt, c.client) << c.what;
  }
}

TEST(CodexClient, TheFoundClientComesWithItsStart) {
  // Compares the whole record, not just the pid: 620 started after ten - 250, which leaves 610,
  // the first entry.
  EXPECT_EQ(CodexClient::find(table, "/work/proj", Instant(ten - 250)), table.front());
  EXPECT_EQ(CodexClient::find({}, "/work/proj", Instant(ten)), std::nullopt);
}

}  // namespace
