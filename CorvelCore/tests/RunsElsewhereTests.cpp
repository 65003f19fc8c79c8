/*
 * Checks whether a session counts as running by matching its id, or the id it moved to, against
 * JSON records in a folder and asking a process probe about the recorded pid. The fixture supplies
 * the folder and a probe whose living pids a test can change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FakeProcessProbe.h"
#include "FileText.h"
#include "Store/RunsElsewhere.h"
#include "TempDir.h"

namespace {

class RunsElsewhere : public ::testing::Test {
 protected:
  // One record has a start stamp, one belongs to another session and one is broken, so lookups
  // must get past unreadable files.
  RunsElsewhere() {
    std::filesystem::create_directory(temp / "sessions");
    writeFile(temp / "sessions/41.json", R"({"pid": 41, "sessionId": "next", "procStart": "x"})");
    writeFile(temp / "sessions/42.json", R"({"pid": 42, "sessionId": "other"})");
    writeFile(temp / "sessions/43.json", "{broken");
  }

  bool runs(const SessionEntry& entry) const {
    return runsElsewhere(entry, temp / "sessions", probe);
  }

  TempDir temp;
  FakeProcessProbe probe{{41, 42}, Instant(0)};
};

TEST_F(RunsElsewhere, ALiveRecordOfTheSessionOrItsSuccessorCounts) {
  EXPECT_TRUE(runs({.id = "next"}));
  EXPECT_TRUE(runs({.id = "old", .movedTo = "next"}));
  EXPECT_FALSE(runs({.id = "old"}));
  // A file name is no match: 43.json exists, but it yields no session id.
  EXPECT_FALSE(runs({.id = "43"}));
}

TEST_F(RunsElsewhere, ADeadProcessDoesNot) {
  probe.edit([](FakeProcessProbe::Tables& tables) { tables.alive = {42}; });
  EXPECT_FALSE(runs({.id = "old", .movedTo = "next"}));
  EXPECT_FALSE(runsElsewhere({.id = "next"}, temp / "missing", probe));
}

// Alive only when asked without a start stamp, as a pid-reuse check would fail here.
class StampRefusingProbe final : public ProcessProbing {
 public:
  bool isAlive(std::int32_t, const std::optional<std::string>& procStart) const override {
    return !procStart;
  }
  Instant bootTime() const override { return Instant(0); }
};

TEST_F(RunsElsewhere, AsksWithoutTheRecordedStartStamp) {
  // The record for "next" holds the stamp "x". Passing it on would make this probe answer false,
  // so true proves that it was left out.
  EXPECT_TRUE(runsElsewhere({.id = "next"}, temp / "sessions", StampRefusingProbe()));
}

}  // namespace
