#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "Session/SessionEntry.h"
#include "Session/SessionOrigin.h"
#include "Time/Calendar.h"
#include "Time/Instant.h"

// Letting a friend go into the past friends: which question to ask first, and every text of
// letting go, bringing back and taking friends off the strip, in both looks. Texts go through
// the given localizer: the dessert look by its plain lookup, the plain look under "serious".
namespace LetGo {

// The question before letting go. Equal when the case and its values are.
class Decision {
 public:
  // The session is alive. `canSleep`: the app can put it to sleep on the way; otherwise
  // `blockedBy` names where it runs.
  struct Confirm {
    bool canSleep = false;
    std::optional<SessionOrigin> blockedBy;
    bool operator==(const Confirm&) const = default;
  };
  // The session is not alive: a plain confirmation is enough.
  struct ConfirmAsleep {
    bool operator==(const ConfirmAsleep&) const = default;
  };

  static Decision confirm(bool canSleep, std::optional<SessionOrigin> blockedBy) {
    return Decision(Confirm{canSleep, blockedBy});
  }
  static Decision confirmAsleep() { return Decision(ConfirmAsleep{}); }

  // The values when the decision is of case `C`, else null.
  template <typename C>
  const C* as() const {
    return std::get_if<C>(&value_);
  }

  bool operator==(const Decision&) const = default;

 private:
  explicit Decision(std::variant<Confirm, ConfirmAsleep> value) : value_(value) {}

  std::variant<Confirm, ConfirmAsleep> value_;
};

// `sharesProcess`: the session's Codex process also serves another session or runs in an app.
Decision decide(const SessionEntry& entry, bool isAlive, bool sharesProcess);

// Why the session will not be put to sleep here, or what putting it to sleep means; nothing
// when the app simply stops it.
std::optional<std::string> confirmNote(const SessionEntry& entry, bool sharesProcess,
                                       AppTheme theme, const Localizer& localizer);

// For a session that sleeps in the app only: that its agent keeps it as it is.
std::optional<std::string> codexNote(const SessionEntry& entry, bool sharesProcess, AppTheme theme,
                                     const Localizer& localizer);

// Why a session of this origin cannot be put to sleep here.
std::string note(SessionOrigin origin, AppTheme theme, const Localizer& localizer);

// A failure message in the theme's voice: the plain look has its own words for three of them.
std::string themedFailure(std::string_view message, AppTheme theme, const Localizer& localizer);

// Texts with a friend's name, cut to 14 characters and "…", with its Korean particle.
std::string codexStopQuestion(std::string_view name, AppTheme theme, const Localizer& localizer);
std::string askAsleep(std::string_view name, AppTheme theme, const Localizer& localizer);
std::string toast(std::string_view name, AppTheme theme, const Localizer& localizer);
std::string stripOutToast(std::string_view name, AppTheme theme, const Localizer& localizer);
std::string broughtBackToast(std::string_view name, AppTheme theme, const Localizer& localizer);
std::string stripInToast(std::string_view name, AppTheme theme, const Localizer& localizer);

// The note under the let-go question: the session itself stays and can be brought back.
std::string keptNote(AppTheme theme = AppTheme::dessert,
                     const Localizer& localizer = Localizer::current());

// When the friend was let go, by calendar days in the given calendar; nothing without a time.
std::optional<std::string> sentLabel(std::optional<Instant> hiddenAt, Instant now,
                                     const Calendar& calendar, AppTheme theme,
                                     const Localizer& localizer);

}  // namespace LetGo
