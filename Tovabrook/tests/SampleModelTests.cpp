#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QString>

#include "L10n/AppTheme.h"
#include "L10n/L10n.h"
#include "Render/Marketing.h"
#include "Render/NoProbe.h"
#include "Render/NoRunner.h"
#include "Samples/SampleCorvel.h"
#include "Settings/SettingsDomain.h"

namespace {

const Instant now{1'750'000'000};

// The support folder serves as the model's root; the other folders are checked against it.
std::string rootOf(SampleModel& sample) { return sample.model().supportDir(); }

TEST(SampleModel, LivesUnderANewTemporaryFolderThatNothingCreates) {
  auto sample = Marketing::sampleModel(now, AppTheme::dessert);
  const QString root = QString::fromStdString(rootOf(*sample));
  // The temporary path is escaped because it may hold characters with a meaning in a pattern.
  // After it comes a UUID in capital letters, grouped 8-4-4-4-12.
  const QRegularExpression form("^" + QRegularExpression::escape(QDir::tempPath()) +
                                "/Tovabrook-marketing-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-"
                                "[0-9A-F]{4}-[0-9A-F]{12}$");
  EXPECT_TRUE(form.match(root).hasMatch()) << root.toStdString();
  AppModel& model = sample->model();
  EXPECT_EQ(model.claudeDir(), root.toStdString());
  EXPECT_EQ(model.codexDir(), root.toStdString() + "/codex");
  EXPECT_EQ(model.toolHome(), root.toStdString());
  EXPECT_EQ(model.now(), now);
  EXPECT_FALSE(model.settings().launchAtLoginEnabled());
  // The path is just a name: building the model must not create the folder, and the same check
  // after reset shows that tearing the model down does not write there either.
  EXPECT_FALSE(std::filesystem::exists(root.toStdString()));
  sample.reset();
  EXPECT_FALSE(std::filesystem::exists(root.toStdString()));
}

TEST(SampleModel, EachCallHasItsOwnFolderAndSettings) {
  auto first = Marketing::sampleModel(now, AppTheme::dessert);
  auto second = Marketing::sampleModel(now, AppTheme::dessert);
  EXPECT_NE(rootOf(*first), rootOf(*second));
  first->model().settings().setWaitingOnlyStrip(true);
  EXPECT_TRUE(first->model().settings().waitingOnlyStrip());
  EXPECT_FALSE(second->model().settings().waitingOnlyStrip());
  // Goes past the setting's value, which would also be false by default, and checks that nothing
  // was stored in the second model's defaults.
  EXPECT_FALSE(second->model().settings().defaults().object("waitingOnlyStrip"));
}

TEST(SampleModel, ReportsTheThemeAskedForWhateverTheDomainHeld) {
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    const AppTheme other = theme == AppTheme::dessert ? AppTheme::serious : AppTheme::dessert;
    // The domain is seeded with the opposite theme, so a model that merely read its settings would
    // report the wrong one.
    auto sample = Marketing::sampleModel(
        now, theme, SettingsDomain::inMemory({{"theme", std::string(toString(other))}}));
    EXPECT_EQ(sample->model().settings().theme(), theme);
    // The stored value has changed as well, so code reading the defaults directly gets the same
    // theme as the setting.
    EXPECT_EQ(sample->model().settings().defaults().object("theme"),
              nlohmann::json(std::string(toString(theme))));
  }
}

TEST(SampleModel, ShowsTheSampleFriendsInTheUsersLanguageNotTheThemes) {
  const bool korean = L10n::isKorean();
  // The comparison below means something only if the two languages give different friends, so the
  // test stops here if they do not.
  ASSERT_NE(SampleCorvel::friends(now, korean), SampleCorvel::friends(now, !korean));
  // With the language held fixed, both themes must show the same friends.
  for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
    auto sample = Marketing::sampleModel(now, theme);
    const CorvelStore& store = sample->model().store();
    EXPECT_EQ(store.friends.value(), SampleCorvel::friends(now, korean));
    EXPECT_EQ(store.pastFriends.value(), SampleCorvel::pastFriends(now, korean));
  }
}

TEST(SampleModel, ItsProbeFindsNothingAliveAndItsRunnerRunsNothing) {
  const NoProbe probe;
  // Answers do not depend on the process id, nor on whether a start time is given. parentRunsInApp
  // is the one question here answered with yes.
  for (const std::int32_t pid : {0, 1, 4242}) {
    EXPECT_FALSE(probe.isAlive(pid, std::nullopt));
    EXPECT_FALSE(probe.isAlive(pid, "Mon Jan  1 00:00:00 2024"));
    EXPECT_EQ(probe.parentAppBundleID(pid), std::nullopt);
    EXPECT_EQ(probe.startTime(pid), std::nullopt);
    EXPECT_EQ(probe.executableName(pid), std::nullopt);
    EXPECT_TRUE(probe.parentRunsInApp(pid));
  }
  EXPECT_EQ(probe.bootTime(), Instant::distantPast());
  EXPECT_EQ(probe.terminalCodexFolders(), std::nullopt);

  NoRunner runner;
  const CommandResult refused = NoRunner::refused();
  // Both ways of calling run, with and without a third argument, return the same refusal, which
  // holds an error and not a command's output.
  EXPECT_EQ(runner.run({"claude", "--version"}, "/tmp"), refused);
  EXPECT_EQ(runner.run({"claude"}, "/", 5), refused);
  ASSERT_TRUE(std::holds_alternative<ProcessRunnerError>(refused));
  EXPECT_EQ(std::get<ProcessRunnerError>(refused).message, "");
  // The refusal is not marked as a timeout, so callers can tell it apart from a command that ran
  // too long.
  EXPECT_FALSE(std::get<ProcessRunnerError>(refused).timedOut);
  EXPECT_EQ(runner.lookup(), std::nullopt);
}

}  // namespace
