/*
 * Builds the legend's rows, pairing a sample state with a localized sentence. The order here is
 * the order of the returned rows.
 */
#include "Board/StateLegend.h"

#include <cstdint>

namespace StateLegend {

std::vector<Row> rows(AppTheme, const Thresholds& t, const Localizer& localizer) {
  // Thresholds are clamped to a century when read, so whole minutes always fit.
  const auto drowsyMinutes = static_cast<std::int64_t>(t.drowsy / 60);
  // The cast above drops a started minute, so a drowsy time of 150 s reads as 2. Needing attention
  // takes two rows, because approval and an answer ask different things of the user.
  return {
      {CorvelState::newFriend(), localizer.lookup("막 열렸어요. 아직 일을 시작하지 않았어요")},
      {CorvelState::working(), localizer.lookup("일하고 있어요")},
      {CorvelState::needsAttention(AttentionKind::approval, ""),
       localizer.lookup("승인을 기다려요. 눌러서 들어가 답해 주세요")},
      {CorvelState::needsAttention(AttentionKind::answer, ""),
       localizer.lookup("내 답을 기다려요. 눌러서 들어가 답해 주세요")},
      {CorvelState::done(), localizer.lookup("일을 마쳤어요. 결과를 볼 차례예요")},
      {CorvelState::drowsy(), localizer.tr("마친 지 %ld분이 지났어요", drowsyMinutes)},
      {CorvelState::asleep(), localizer.lookup("세션이 꺼졌어요. 누르면 다시 열려요")},
      {CorvelState::deepSleep(), localizer.lookup("꺼진 지 하루가 넘었어요")},
      {CorvelState::trouble(""), localizer.lookup("오류가 났어요. 들어가서 확인해 주세요")},
      {CorvelState::unknown(), localizer.lookup("상태를 읽지 못했어요")},
  };
}

std::vector<Row> rows(AppTheme theme, const Thresholds& t) {
  // The current localizer is fetched on each call, not kept.
  return rows(theme, t, Localizer::current());
}

}  // namespace StateLegend
