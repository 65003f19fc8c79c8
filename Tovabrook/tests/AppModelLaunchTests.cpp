#include <fstream>

#include <gtest/gtest.h>

#include "ModelFixture.h"

namespace {

TEST(AppModelLaunch, RunsOnceAndEndsWithTheStoreLooping) {
  ModelFixture once;
  once.model().launch();
  once.executor.drain();

  ModelFixture twice;
  twice.model().launch();
  twice.model().launch();
  twice.executor.drain();
  twice.model().launch();
  twice.executor.drain();

  EXPECT_TRUE(twice.model().launched());
  EXPECT_EQ(twice.warmLookups, 1);
  EXPECT_GT(once.executor.pendingTimers(), 0u);
  EXPECT_EQ(twice.executor.pendingTimers(), once.executor.pendingTimers());
}

TEST(AppModelLaunch, RefreshesOnceBeforeTheLoopStarts) {
  ModelFixture fixture;
  AppModel& model = fixture.model();
  fixture.executor.drain();
  model.launch();
  EXPECT_EQ(fixture.executor.pendingTimers(), 0u);
  fixture.executor.drain();
  EXPECT_GT(fixture.executor.pendingTimers(), 0u);
}

TEST(AppModelLaunch, RecordsNoLaunchTimeYet) {
  ModelFixture fixture;
  fixture.model().launch();
  fixture.executor.drain();
  EXPECT_EQ(fixture.model().settings().lastLaunch(), std::nullopt);
}

TEST(AppModelLaunch, MigratesTheLegacyPinsOnce) {
  ModelFixture fixture(nlohmann::json{{"pinnedOnly", true}});
  AppModel& model = fixture.model();
  model.launch();
  EXPECT_TRUE(model.settings().stripOutMigrated());
  EXPECT_EQ(model.settings().defaults().object("pinnedOnly"), std::nullopt);
}

TEST(AppModelLaunch, SkipsTheMigrationOnceDone) {
  ModelFixture fixture(nlohmann::json{{"pinnedOnly", true}, {"stripOutMigrated", true}});
  AppModel& model = fixture.model();
  model.migratePinsOnce();
  EXPECT_EQ(model.settings().defaults().object("pinnedOnly"), nlohmann::json(true));
}

TEST(AppModelLaunch, AFailedMigrationKeepsTheLegacyKeyAndTriesAgainLater) {
  ModelFixture fixture(nlohmann::json{{"pinnedOnly", true}});
  // A support folder under a plain file cannot be written, whoever runs the test.
  std::ofstream(fixture.dir.path() / "plain") << "x";
  fixture.support = fixture.dir.path() / "plain/support";
  AppModel& model = fixture.model();
  model.migratePinsOnce();
  EXPECT_FALSE(model.settings().stripOutMigrated());
  EXPECT_EQ(model.settings().defaults().object("pinnedOnly"), nlohmann::json(true));
}

}  // namespace
