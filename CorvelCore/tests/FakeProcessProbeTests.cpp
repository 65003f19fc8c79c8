#include <gtest/gtest.h>

#include "FakeProcessProbe.h"

namespace {

TEST(FakeProcessProbe, AnswersFromItsTables) {
  FakeProcessProbe probe({10, 11}, Instant(1000));
  EXPECT_TRUE(probe.isAlive(10, "Tue Nov 14 22:13:20 2023"));  // the start text is ignored
  EXPECT_FALSE(probe.isAlive(12, std::nullopt));
  EXPECT_EQ(probe.bootTime(), Instant(1000));
  EXPECT_FALSE(probe.parentAppBundleID(10));
  EXPECT_FALSE(probe.startTime(10));
  EXPECT_FALSE(probe.executableName(10));
  EXPECT_FALSE(probe.parentRunsInApp(10));
  EXPECT_FALSE(probe.terminalCodexFolders());

  // Changes the probe already in use: the same object must give the new answers from here on.
  probe.edit([](FakeProcessProbe::Tables& tables) {
    tables.alive.insert(12);
    tables.boot = Instant(2000);
    tables.parentApps[10] = "com.microsoft.VSCode";
    tables.starts[10] = 1.5;
    tables.names[10] = "codex";
    tables.appParents.insert(10);
    tables.codexFolders = std::set<std::string>{"/a"};
  });
  EXPECT_TRUE(probe.isAlive(12, std::nullopt));
  EXPECT_EQ(probe.bootTime(), Instant(2000));
  EXPECT_EQ(probe.parentAppBundleID(10), "com.microsoft.VSCode");
  EXPECT_EQ(probe.startTime(10), 1.5);
  EXPECT_EQ(probe.executableName(10), "codex");
  EXPECT_TRUE(probe.parentRunsInApp(10));
  // Being alive is not enough: pid 11 is alive but is not in appParents.
  EXPECT_FALSE(probe.parentRunsInApp(11));
  EXPECT_EQ(probe.terminalCodexFolders(), std::set<std::string>{"/a"});
  EXPECT_EQ(probe.tables().starts.at(10), 1.5);
}

TEST(ProcessProbing, DefaultsOfAProbeThatKnowsOnlyLivenessAndBoot) {
  struct Minimal : ProcessProbing {
    bool isAlive(std::int32_t, const std::optional<std::string>&) const override { return true; }
    Instant bootTime() const override { return Instant(0); }
  } const probe;
  const ProcessProbing& probing = probe;
  EXPECT_FALSE(probing.parentAppBundleID(5));
  EXPECT_FALSE(probing.startTime(5));
  EXPECT_FALSE(probing.executableName(5));
  // The one default that is true. The fake differs, answering false for a pid not in appParents.
  EXPECT_TRUE(probing.parentRunsInApp(5));
  EXPECT_FALSE(probing.terminalCodexFolders());
}

}  // namespace
