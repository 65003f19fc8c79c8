/*
 * Runs the start of the app from the welcome choices against temporary home, agent and autostart
 * folders. A start applies the choices and adds the login item, then, if hooks are wanted,
 * installs them for the chosen tools, and it gathers failures into an outcome instead of stopping
 * at the first. The tests break single steps by putting unusable files in their place beforehand,
 * then compare the outcome, the stored settings and the files left on disk.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "FileText.h"
#include "HooksFixture.h"
#include "Onboarding/WelcomeChoices.h"
#include "Onboarding/WelcomeStart.h"

namespace {

namespace fs = std::filesystem;

struct Starting {
  // The agent settings start as an empty JSON object. With codexFolder false the Codex folder is
  // left out, which changes both the install and the question about Codex.
  explicit Starting(bool codexFolder = true) : hooks(nlohmann::json::object(), codexFolder) {}

  AppModel& model() { return hooks.model(); }
  fs::path autostart() const { return hooks.base.dir.path() / "config/autostart"; }
  fs::path codexHooks() const { return hooks.codexDir() / "hooks.json"; }
  // The login item's folder taken by a plain file, so that adding the entry fails.
  void breakLoginItem() {
    // The parent has to exist before the plain file can be written at the autostart path. Once
    // that file is there, no folder of the same name can be made.
    fs::create_directories(autostart().parent_path());
    writeFile(autostart(), "x");
  }

  HooksFixture hooks;
};

TEST(WelcomeStart, TheCodexQuestionIsSettledByItsFolderOrByDecliningAFoundCodex) {
  // The expected answer is folder || (found && !chosen). With no folder, a found but declined
  // Codex (false, true, false) counts as asked, while a found and chosen one (false, true, true)
  // leaves the question open.
  const struct {
    bool folder, found, chosen, asked;
  } cases[] = {
      {true, false, false, true}, {true, true, true, true},     {false, true, false, true},
      {false, true, true, false}, {false, false, false, false}, {false, false, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WelcomeStart::codexAsked(c.folder, c.found, c.chosen), c.asked)
        << c.folder << c.found << c.chosen;
}

TEST(WelcomeStart, WithHooksInstallsBothAgentsAndEndsAtTheCodexInstall) {
  Starting starting;
  WelcomeChoices choices(true, true);
  const WelcomeStart::Outcome outcome =
      WelcomeStart::startFromWelcome(starting.model(), choices, true);
  // No errors, and codexInstalled set.
  EXPECT_EQ(outcome, (WelcomeStart::Outcome{{}, true}));
  EXPECT_TRUE(starting.model().hookInstalled());
  EXPECT_TRUE(starting.model().settings().claudeHookInstalled());
  EXPECT_TRUE(starting.model().settings().codexHookInstalled());
  EXPECT_TRUE(starting.model().settings().welcomeDone());
  EXPECT_TRUE(starting.model().settings().codexAskShown()) << "~/.codex is there";
  EXPECT_TRUE(starting.model().settings().launchAtLoginEnabled());
  EXPECT_TRUE(choices.applied());
}

TEST(WelcomeStart, WithoutHooksAppliesAndAddsTheLoginItemButTouchesNoAgentFile) {
  Starting starting;
  WelcomeChoices choices(true, true);
  // A default outcome has no errors and no Codex install, although both tools are chosen: the
  // false argument keeps the hooks out.
  EXPECT_EQ(WelcomeStart::startFromWelcome(starting.model(), choices, false),
            WelcomeStart::Outcome{});
  EXPECT_FALSE(fs::exists(starting.hooks.claudeSettings()));
  EXPECT_FALSE(fs::exists(starting.codexHooks()));
  EXPECT_TRUE(starting.model().settings().launchAtLoginEnabled());
  EXPECT_TRUE(starting.model().settings().welcomeDone());
}

TEST(WelcomeStart, FailuresAreGatheredInOrderAndACodexSuccessStillReturnsThem) {
  Starting starting;
  starting.breakLoginItem();
  // An array is valid JSON but not the object the hooks need, so the install must refuse it and
  // leave the file as it is.
  writeFile(starting.hooks.claudeSettings(), "[]");
  WelcomeChoices choices(true, true);
  const WelcomeStart::Outcome outcome =
      WelcomeStart::startFromWelcome(starting.model(), choices, true);
  ASSERT_EQ(outcome.errors.size(), 2u);
  // rfind with position 0 is a prefix test. The rest of the message gives the cause, which is not
  // pinned down here. The login item's error comes before Claude's because it is added first.
  EXPECT_EQ(outcome.errors[0].rfind("로그인 항목에 넣지 못했어요: ", 0), 0u) << outcome.errors[0];
  EXPECT_EQ(outcome.errors[1],
            "~/.claude/settings.json을 읽지 못해서 그대로 뒀어요. 파일을 확인해 주세요. (top "
            "level is not an object)");
  EXPECT_TRUE(outcome.codexInstalled);
  EXPECT_EQ(readFile(starting.hooks.claudeSettings()), "[]");
  EXPECT_FALSE(starting.model().settings().claudeHookInstalled()) << "stored either way";
}

TEST(WelcomeStart, ACodexFailureIsAppendedWithoutTheGuide) {
  Starting starting;
  // The array makes the Codex install fail. Claude is not chosen below, so this is the single
  // error expected.
  writeFile(starting.codexHooks(), "[]");
  WelcomeChoices choices(false, true);
  const WelcomeStart::Outcome outcome =
      WelcomeStart::startFromWelcome(starting.model(), choices, true);
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_EQ(outcome.errors[0].rfind("~/.codex/hooks.json을 읽지 못해서 그대로 뒀어요.", 0), 0u)
      << outcome.errors[0];
  EXPECT_FALSE(outcome.codexInstalled);
}

TEST(WelcomeStart, AChosenToolWithoutItsFolderGetsNoHooksAndNoReport) {
  // Both tools are chosen, but neither has its folder: Codex's is not created and Claude's is
  // removed on the next line. A missing folder counts as nothing to install into, not as a
  // failure, so the outcome stays at its default.
  Starting starting(false);
  fs::remove_all(starting.hooks.base.home() / ".claude");
  WelcomeChoices choices(true, true);
  EXPECT_EQ(WelcomeStart::startFromWelcome(starting.model(), choices, true),
            WelcomeStart::Outcome{});
  EXPECT_FALSE(fs::exists(starting.hooks.claudeSettings()));
  EXPECT_FALSE(fs::exists(starting.codexHooks()));
  EXPECT_FALSE(starting.model().settings().codexAskShown())
      << "asked on a later launch, once the folder is there";
}

}  // namespace
