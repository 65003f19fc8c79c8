/*
 * Checks the help texts of the settings window for both looks, first against literal Korean
 * strings and then against the English table. The second test walks through the topics and looks,
 * and builds for each text the key under which the table must hold it.
 */
#include <string>

#include <gtest/gtest.h>

#include "L10n/Localizer.h"
#include "SettingsWindow/SettingsCopy.h"

namespace {

TEST(SettingsCopy, EveryTopicHasItsTextInEachVoice) {
  struct Case {
    HelpTopic topic;
    std::string dessert;
    std::string serious;
  };
  const std::string hooks =
      "훅은 Claude Code나 Codex가 일을 시작하고, 승인을 기다리고, 일을 마칠 때 토바브룩에 알려 "
      "줘요. 훅이 없어도 세션은 보이지만, 승인 대기는 훅이 있어야 바로 보여요. 대화 내용은 받지 "
      "않아요. 설정 > 훅 연결에서 언제든 뺄 수 있어요.";
  const std::string approval = "Codex는 직접 허락한 훅만 실행해요. 한 번만 하면 돼요.";
  const std::string look =
      "디저트 대신 이니셜과 상태 점으로 보여 줘요. 회사에서 화면을 공유할 때 좋아요.";
  // Three topics read the same in both looks; the project sessions and the thresholds have a
  // wording for each.
  const Case cases[] = {
      {HelpTopic::hooks, hooks, hooks},
      {HelpTopic::codexApproval, approval, approval},
      {HelpTopic::projectSessions,
       "Claude 앱 프로젝트가 연 세션이에요. 끄면 코르벨과 알림에서 빠져요.",
       "Claude 앱 프로젝트가 연 세션이에요. 끄면 세션 보드와 알림에서 빠져요."},
      {HelpTopic::seriousTheme, look, look},
      {HelpTopic::thresholds, "얼마나 조용하면 꾸벅\u00B7잠으로 바뀌는지 정해요.",
       "얼마나 조용하면 대기\u00B7오래 전 종료로 바뀌는지 정해요."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsCopy::help(c.topic, AppTheme::dessert), c.dessert);
    EXPECT_EQ(SettingsCopy::help(c.topic, AppTheme::serious), c.serious);
  }
  EXPECT_EQ(SettingsCopy::help(AppTheme::dessert).size(), helpTopics.size());
  // A value outside the enum gives an empty string and not a failure.
  EXPECT_EQ(SettingsCopy::help(static_cast<HelpTopic>(99), AppTheme::dessert), "");
}

TEST(SettingsCopy, TheEnglishTableHasEveryTextAndThePlainLooksOwn) {
  const auto table = Localizer::parseStrings(Localizer::englishTablePath());
  ASSERT_TRUE(table);
  const Localizer english = Localizer::english(*table);
  for (const HelpTopic topic : helpTopics) {
    for (const AppTheme theme : {AppTheme::dessert, AppTheme::serious}) {
      const std::string korean = SettingsCopy::help(topic, theme);
      // Only a serious text that differs from the dessert one carries the "serious|" prefix. The
      // thresholds text therefore needs a prefixed entry, while the hooks text is found under its
      // plain key in both looks.
      const std::string key =
          theme == AppTheme::serious && korean != SettingsCopy::help(topic, AppTheme::dessert)
              ? "serious|" + korean
              : korean;
      EXPECT_TRUE(table->contains(key)) << key;
    }
  }
  EXPECT_NE(english.trc("serious", SettingsCopy::help(HelpTopic::thresholds, AppTheme::serious)),
            english.tr(SettingsCopy::help(HelpTopic::thresholds, AppTheme::dessert)));
}

}  // namespace
