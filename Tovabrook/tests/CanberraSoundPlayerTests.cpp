#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "FileText.h"
#include "LogCapture.h"
#include "Platform/CanberraSoundPlayer.h"
#include "TempDir.h"

namespace {

// Standard error into a file while it lives.
class StandardErrorCapture {
 public:
  explicit StandardErrorCapture(std::string path) : path_(std::move(path)) {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    std::FILE* file = std::fopen(path_.c_str(), "w");
    ::dup2(::fileno(file), STDERR_FILENO);
    std::fclose(file);
  }
  ~StandardErrorCapture() { restore(); }
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  std::string text() {
    restore();
    return readFile(path_);
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }

  std::string path_;
  int saved_ = -1;
};

void playEveryEffectTwice(CanberraSoundPlayer& player) {
  for (const auto effect :
       {SoundEffect::pickUp, SoundEffect::drop, SoundEffect::done, SoundEffect::doneQuiet}) {
    player.play(effect);
    player.play(effect);
  }
}

TEST(CanberraSoundPlayer, WithoutABackendEverySoundIsSilentAndSaidOnce) {
  // A driver that does not exist stands for a machine without sound.
  ::setenv("CANBERRA_DRIVER", "no-such-driver", 1);
  const LogCapture log("Tovabrook.sound");
  {
    CanberraSoundPlayer player;
    playEveryEffectTwice(player);
  }
  ::unsetenv("CANBERRA_DRIVER");
  EXPECT_EQ(log.lines().size(), 1u);
}

// ALSA with a configuration that knows no device, as on a machine without a card: its error
// lines stay off standard error, and after the first failure nothing is tried again.
TEST(CanberraSoundPlayer, AFailingDeviceIsSaidOnceAndPrintsNothing) {
  const TempDir folder;
  const std::string config = (folder.path() / "asound.conf").string();
  writeFile(config, "");
  ::setenv("CANBERRA_DRIVER", "alsa", 1);
  ::setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  const LogCapture log("Tovabrook.sound");
  StandardErrorCapture errors((folder.path() / "stderr").string());
  {
    CanberraSoundPlayer player;
    playEveryEffectTwice(player);
  }
  const std::string printed = errors.text();
  ::unsetenv("ALSA_CONFIG_PATH");
  ::unsetenv("CANBERRA_DRIVER");
  EXPECT_EQ(printed, "");
  EXPECT_EQ(log.lines().size(), 1u) << (log.lines().empty() ? "" : log.lines().front());
}

}  // namespace
