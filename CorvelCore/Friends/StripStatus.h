#pragma once

#include <string>

#include "Friends/Friend.h"
#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"

// Where a friend stands relative to the desktop strip.
class StripStatus {
 public:
  enum Value {
    shown,               // on the strip
    out,                 // the user took it off the strip
    hiddenWhileWorking,  // off the strip for another reason, e.g. it shows waiting friends only
  };

  constexpr StripStatus(Value value) : value_(value) {}
  constexpr operator Value() const { return value_; }

  // `onStrip` says whether the friend is among those the strip shows now.
  static StripStatus of(const Friend& friendRecord, bool onStrip);

  // In the plain look the phrase is looked up in the context "serious", so a missing entry
  // shows the Korean phrase rather than the dessert look's translation.
  std::string phrase(AppTheme theme, const Localizer& localizer) const;

 private:
  Value value_;
};
