/*
 * Builds the states that carry a payload and turns a state into its rank and its short text. A
 * label starts from a Korean key chosen by kind, which the localizer then looks up, and the plain
 * look falls back to the dessert key where it has no wording of its own. Clock times and elapsed
 * times are formatted here too, with odd numbers caught before they are cast.
 */
#include "State/CorvelState.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

namespace {

// Whole units, truncated toward zero; a count beyond 64 bits stays at the largest one.
std::int64_t wholeUnits(double seconds, double unit) {
  const double count = std::trunc(seconds / unit);
  constexpr double limit = 9'223'372'036'854'775'808.0;  // 2^63
  // Casting a double outside the 64-bit range is undefined, and 2^63 is already one above the
  // largest value, hence >=. Infinity ends here too. The callers pass at least 60 seconds, so
  // negative numbers and NaN do not arrive.
  if (count >= limit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(count);
}

}  // namespace

CorvelState CorvelState::trouble(std::string text) {
  CorvelState state(Kind::trouble);
  state.text_ = std::move(text);
  return state;
}

CorvelState CorvelState::needsAttention(AttentionKind attention, std::string text) {
  CorvelState state(Kind::needsAttention);
  state.attention_ = attention;
  state.text_ = std::move(text);
  return state;
}

CorvelState CorvelState::scheduled(Instant wake) {
  CorvelState state(Kind::scheduled);
  state.wake_ = wake;
  return state;
}

int CorvelState::urgencyRank() const {
  switch (kind_) {
    case Kind::needsAttention:
      return 0;
    case Kind::trouble:
      return 1;
    case Kind::longRunning:
      return 2;
    case Kind::working:
      return 3;
    case Kind::scheduled:
      return 4;
    case Kind::newFriend:
      return 5;
    case Kind::done:
      return 6;
    case Kind::drowsy:
      return 7;
    case Kind::asleep:
      return 8;
    case Kind::deepSleep:
      return 9;
    case Kind::unknown:
      return 10;
  }
  return 10;
}

// The scheduled key holds the placeholder %@, which label fills with the clock time; the other
// keys take no argument.
std::string_view CorvelState::dessertKey() const {
  switch (kind_) {
    case Kind::trouble:
      return "문제 생김";
    case Kind::needsAttention:
      return attention_ == AttentionKind::approval ? "확인 필요 · 승인" : "확인 필요 · 답변";
    case Kind::scheduled:
      return "예약해 둠 · %@";
    case Kind::longRunning:
      return "오래 진행 중";
    case Kind::working:
      return "진행 중";
    case Kind::newFriend:
      return "새 친구";
    case Kind::done:
      return "완료";
    case Kind::drowsy:
      return "꾸벅";
    case Kind::asleep:
      return "잠";
    case Kind::deepSleep:
      return "깊은 잠";
    case Kind::unknown:
      return "알 수 없음";
  }
  return "알 수 없음";
}

std::optional<std::string_view> CorvelState::seriousText() const {
  switch (kind_) {
    case Kind::trouble:
      return "오류";
    case Kind::needsAttention:
      return attention_ == AttentionKind::approval ? "승인 필요" : "답변 필요";
    case Kind::scheduled:
      return "예약됨 · %@";
    case Kind::longRunning:
      return "장시간 실행";
    case Kind::newFriend:
      return "새 세션";
    case Kind::drowsy:
      return "대기";
    case Kind::asleep:
      return "종료됨";
    case Kind::deepSleep:
      return "오래 전 종료";
    case Kind::working:
    case Kind::done:
    case Kind::unknown:
      return std::nullopt;
  }
  return std::nullopt;
}

std::string CorvelState::label(const Localizer& localizer) const {
  // wake_ is set whenever the kind is scheduled, because the constructor is private and the
  // scheduled factory fills it in.
  if (kind_ == Kind::scheduled) return localizer.tr(dessertKey(), clock(*wake_));
  return localizer.lookup(dessertKey());
}

std::string CorvelState::label() const { return label(Localizer::current()); }

std::string CorvelState::label(const Localizer& localizer, AppTheme theme) const {
  const auto serious = seriousText();
  if (theme == AppTheme::dessert || !serious) return label(localizer);
  if (kind_ == Kind::scheduled) return localizer.trc("serious", *serious, clock(*wake_));
  return localizer.trc("serious", *serious);
}

std::string CorvelState::clock(Instant t) {
  // A time the calendar cannot place has no hour or minute, and those count as 0.
  std::tm local{};
  // Rounds down rather than toward zero, so half a second before 1970 belongs to the minute before
  // it.
  const double seconds = std::floor(t.secondsSince1970());
  // The bounds lie just inside the 64-bit range, which keeps the cast below defined. NaN fails
  // both comparisons and so gives "0:00".
  const bool representable = seconds >= -9.2e18 && seconds <= 9.2e18;
  if (representable) {
    const auto whole = static_cast<std::time_t>(seconds);
    if (!localtime_r(&whole, &local)) local = std::tm{};
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", local.tm_hour, local.tm_min);
  return text;
}

std::string CorvelState::elapsedLabel(double seconds, const Localizer& localizer) {
  // Written as a negation so that NaN lands here too; it would pass a plain "seconds < 60" and
  // come out as days.
  if (!(seconds >= 60)) return localizer.trc("elapsed", "방금");
  // Units are cut, not rounded: 3599 seconds give 59 minutes, 3600 give 1 hour and 86399 give 23
  // hours.
  if (seconds < 3600) return localizer.trc("elapsed", "%ld분", wholeUnits(seconds, 60));
  if (seconds < 86400) return localizer.trc("elapsed", "%ld시간", wholeUnits(seconds, 3600));
  return localizer.trc("elapsed", "%ld일", wholeUnits(seconds, 86400));
}
