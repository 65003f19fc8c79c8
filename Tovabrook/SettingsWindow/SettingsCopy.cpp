/*
 * Picks wording by look and builds the table of help texts from it. The single-topic help builds
 * the whole table for the theme and takes one entry, so nothing is cached between calls.
 */
#include "SettingsWindow/SettingsCopy.h"

#include "L10n/L10n.h"

namespace SettingsCopy {

// The two wordings are separate translation keys, and only the plain one carries the "serious"
// context.
std::string voiced(AppTheme theme, const char* dessert, const char* serious) {
  return theme == AppTheme::dessert ? L10n::tr(dessert) : L10n::trc("serious", serious);
}

std::map<HelpTopic, std::string> help(AppTheme theme) {
  return {
      {HelpTopic::hooks,
       L10n::tr("훅은 Claude Code나 Codex가 일을 시작하고, 승인을 기다리고, 일을 마칠 때 "
                "토바브룩에 알려 줘요. 훅이 없어도 세션은 보이지만, 승인 대기는 훅이 있어야 "
                "바로 보여요. 대화 내용은 받지 않아요. 설정 > 훅 연결에서 언제든 뺄 수 있어요.")},
      {HelpTopic::codexApproval, L10n::tr("Codex는 직접 허락한 훅만 실행해요. 한 번만 하면 돼요.")},
      {HelpTopic::projectSessions,
       voiced(theme, "Claude 앱 프로젝트가 연 세션이에요. 끄면 코르벨과 알림에서 빠져요.",
              "Claude 앱 프로젝트가 연 세션이에요. 끄면 세션 보드와 알림에서 빠져요.")},
      {HelpTopic::seriousTheme,
       L10n::tr("디저트 대신 이니셜과 상태 점으로 보여 줘요. 회사에서 화면을 공유할 때 좋아요.")},
      {HelpTopic::thresholds, voiced(theme, "얼마나 조용하면 꾸벅·잠으로 바뀌는지 정해요.",
                                     "얼마나 조용하면 대기·오래 전 종료로 바뀌는지 정해요.")},
  };
}

// Returns a copy, as the table is local and ends with the call. A topic missing from the table
// gives an empty string.
std::string help(HelpTopic topic, AppTheme theme) {
  const auto texts = help(theme);
  const auto found = texts.find(topic);
  return found == texts.end() ? std::string() : found->second;
}

}  // namespace SettingsCopy
