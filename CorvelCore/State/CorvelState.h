#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "State/AttentionKind.h"
#include "Text/EnumText.h"
#include "Time/Instant.h"

// What the interface shows about a session. Only trouble, needsAttention and scheduled carry a
// payload; two states are equal when their cases and payloads are.
class CorvelState {
 public:
  // Tables keyed by state are laid out in this order.
  enum class Kind {
    trouble,
    needsAttention,
    scheduled,
    longRunning,
    working,
    newFriend,
    done,
    drowsy,
    asleep,
    deepSleep,
    unknown,
  };

  static CorvelState trouble(std::string text);
  static CorvelState needsAttention(AttentionKind attention, std::string text);
  static CorvelState scheduled(Instant wake);
  static CorvelState longRunning() { return CorvelState(Kind::longRunning); }
  static CorvelState working() { return CorvelState(Kind::working); }
  static CorvelState newFriend() { return CorvelState(Kind::newFriend); }
  static CorvelState done() { return CorvelState(Kind::done); }
  static CorvelState drowsy() { return CorvelState(Kind::drowsy); }
  static CorvelState asleep() { return CorvelState(Kind::asleep); }
  static CorvelState deepSleep() { return CorvelState(Kind::deepSleep); }
  static CorvelState unknown() { return CorvelState(Kind::unknown); }

  Kind kind() const { return kind_; }
  // What went wrong (trouble) or what is asked (needsAttention); empty for every other case.
  const std::string& text() const { return text_; }
  // Present for needsAttention only.
  std::optional<AttentionKind> attention() const { return attention_; }
  // The wake-up time of scheduled; absent for every other case.
  std::optional<Instant> wakeTime() const { return wake_; }

  // Lower is more urgent; a separate order from the case order, and the payload plays no part.
  int urgencyRank() const;
  bool isUrgent() const { return kind_ == Kind::trouble || kind_ == Kind::needsAttention; }

  // The short text of the dessert look; the payload texts are shown apart, as detail.
  std::string label(const Localizer& localizer) const;
  // The same through the process-wide localizer.
  std::string label() const;
  // The short text in the theme's wording; the plain look speaks in the context "serious".
  std::string label(const Localizer& localizer, AppTheme theme) const;

  // The hour and minute of `t` in the local time zone, "9:05".
  static std::string clock(Instant t);
  // How long ago, in whole minutes, hours or days: "방금" under a minute, in the future or for a
  // duration that is not a number.
  static std::string elapsedLabel(double seconds, const Localizer& localizer);

  bool operator==(const CorvelState&) const = default;

 private:
  explicit CorvelState(Kind kind) : kind_(kind) {}

  std::string_view dessertKey() const;
  // Nothing for the states whose plain look uses the dessert text.
  std::optional<std::string_view> seriousText() const;

  Kind kind_;
  std::string text_;
  std::optional<AttentionKind> attention_;
  std::optional<Instant> wake_;
};

template <>
struct EnumText<CorvelState::Kind> {
  using K = CorvelState::Kind;
  static constexpr std::array names{
      std::pair{K::trouble, std::string_view("trouble")},
      std::pair{K::needsAttention, std::string_view("needsAttention")},
      std::pair{K::scheduled, std::string_view("scheduled")},
      std::pair{K::longRunning, std::string_view("longRunning")},
      std::pair{K::working, std::string_view("working")},
      std::pair{K::newFriend, std::string_view("newFriend")},
      std::pair{K::done, std::string_view("done")},
      std::pair{K::drowsy, std::string_view("drowsy")},
      std::pair{K::asleep, std::string_view("asleep")},
      std::pair{K::deepSleep, std::string_view("deepSleep")},
      std::pair{K::unknown, std::string_view("unknown")},
  };
};
