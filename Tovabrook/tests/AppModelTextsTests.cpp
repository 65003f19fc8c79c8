/*
 * Checks the texts AppModel gives the user or the log: hook failure messages, the shown version
 * and the line written when a model starts. The four Korean message constants serve both as lookup
 * keys and as the Korean text itself, so the failure test and the translation test share them. A
 * wording changed here must change in the model and in the English table too, or one of the two
 * tests fails.
 */
#include <string>

#include <gtest/gtest.h>

#include "L10n/L10n.h"
#include "L10n/Localizer.h"
#include "LogCapture.h"
#include "Model/AppModel.h"
#include "Model/AppVersion.h"
#include "ModelFixture.h"

namespace {

constexpr const char* codexUnreadable =
    "~/.codex/hooks.json을 읽지 못해서 그대로 뒀어요. 파일을 확인해 주세요. (%@)";
constexpr const char* claudeUnreadable =
    "~/.claude/settings.json을 읽지 못해서 그대로 뒀어요. 파일을 확인해 주세요. (%@)";
constexpr const char* missingScript =
    "앱 안에서 훅 스크립트를 찾지 못했어요. 앱을 다시 설치해 주세요.";
constexpr const char* otherFailure = "훅을 바꾸지 못했어요: %@";

TEST(AppModelTexts, HookFailuresInTheUsersWords) {
  const FileError denied{"/home/u/.claude/settings.json", EACCES};
  struct Case {
    HookFailure failure;
    bool codex;
    std::string text;
  };
  // Only unreadable settings depend on the codex flag, which picks the file to name. The expected
  // texts go through L10n::tr as well, so the cases hold in whichever language is active.
  for (const auto& [failure, codex, text] : {
           Case{HookInstallerError::unreadableSettings("not JSON"), true,
                L10n::tr(codexUnreadable, "not JSON")},
           Case{HookInstallerError::unreadableSettings("not JSON"), false,
                L10n::tr(claudeUnreadable, "not JSON")},
           Case{HookInstallerError::missingHookScript(), true, L10n::tr(missingScript)},
           Case{HookInstallerError::missingHookScript(), false, L10n::tr(missingScript)},
           Case{denied, true, L10n::tr(otherFailure, denied.description())},
       })
    EXPECT_EQ(AppModel::message(failure, codex), text);
}

TEST(AppModelTexts, TheKoreanTextsAreExactlyTheseAndAllHaveEnglish) {
  EXPECT_EQ(Localizer::korean().tr(codexUnreadable, "x"),
            "~/.codex/hooks.json을 읽지 못해서 그대로 뒀어요. 파일을 확인해 주세요. (x)");
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  // Stops here when the table can't be read, because the loop dereferences it.
  ASSERT_TRUE(table);
  for (const char* key : {codexUnreadable, claudeUnreadable, missingScript, otherFailure})
    EXPECT_TRUE(table->contains(key)) << key;
}

TEST(AppModelTexts, TheVersionIsTheProjectsElseDev) {
  EXPECT_EQ(AppModel::appVersion(), PROJECT_VERSION_TEXT);
  EXPECT_EQ(AppVersion::shown(""), "dev");
  EXPECT_EQ(AppVersion::shown("1.2.3"), "1.2.3");
}

TEST(AppModelTexts, TheStartLogNamesTheHelperAndTheEnglishTable) {
  const LogCapture log("Tovabrook.open");
  ModelFixture withHelper;
  // Set before model(), because that call makes the model and writes the log line.
  withHelper.helper = "/opt/hooks/corvel-hook";
  withHelper.model();
  ModelFixture withoutHelper;
  withoutHelper.model();
  const std::string table = Localizer::englishTablePath();
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                "hook helper: /opt/hooks/corvel-hook; English table: " + table + " (loaded)",
                "hook helper: none; English table: " + table + " (loaded)"}));
}

}  // namespace
