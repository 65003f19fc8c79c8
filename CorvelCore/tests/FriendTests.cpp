/*
 * Guards the equality of Friend by changing one field at a time in a fully filled sample and
 * expecting the result to differ. A field that the comparison forgot would make its change go
 * unnoticed and fail the test.
 */
#include <gtest/gtest.h>

#include "Friends/Friend.h"

namespace {

// The values go by position, so they must follow the order in which Friend declares its fields.
Friend sampleFriend() {
  return Friend{"s1",
                "api",
                "/w/api",
                SessionOrigin::ide,
                true,
                {CharacterID::mochi, 1},
                CorvelState::trouble("boom"),
                Instant(10),
                "detail",
                "job1",
                std::nullopt,
                false,
                SessionProvider::claude,
                "com.microsoft.VSCode",
                false};
}

TEST(Friend, EqualityComparesEveryField) {
  EXPECT_EQ(sampleFriend(), sampleFriend());
  // A new field needs an entry here, with a value other than the sample's, or nothing tests that
  // it is compared.
  const std::vector<void (*)(Friend&)> changes = {
      [](Friend& f) { f.id = "s2"; },
      [](Friend& f) { f.name = "web"; },
      [](Friend& f) { f.cwd = "/w"; },
      [](Friend& f) { f.origin = SessionOrigin::terminal; },
      [](Friend& f) { f.remoteControl = false; },
      [](Friend& f) { f.character.variant = 0; },
      [](Friend& f) { f.state = CorvelState::trouble("other"); },
      [](Friend& f) { f.stateSince = std::nullopt; },
      [](Friend& f) { f.detail = "other"; },
      [](Friend& f) { f.jobShortId = std::nullopt; },
      [](Friend& f) { f.hiddenAt = Instant(1); },
      [](Friend& f) { f.backgroundWork = true; },
      [](Friend& f) { f.provider = SessionProvider::codex; },
      [](Friend& f) { f.ideBundleId = std::nullopt; },
      [](Friend& f) { f.stripOut = true; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    // Starts from a fresh sample, so that earlier changes cannot hide a field that is not
    // compared.
    Friend changed = sampleFriend();
    changes[i](changed);
    EXPECT_NE(changed, sampleFriend()) << "field " << i + 1;
  }
}

}  // namespace
