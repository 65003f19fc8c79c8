#pragma once

#include <string>
#include <vector>

#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"

// The items of the strip's context menu; what each does is the strip controller's business.
class OverlayMenuItem {
 public:
  enum Case {
    enter,
    showInCorvel,
    rename,
    letGo,
    openCorvel,
    pastFriends,
    legend,
    settings,
    fold,
    unfold,
    hide,
    takeOut,
    toggleNames,
    toggleWaitingOnly,
    direction,
    rows,
    size,
    resetStrip,
    separator,
    quit,
  };

  constexpr OverlayMenuItem(Case value) : value_(value) {}
  constexpr operator Case() const { return value_; }

  // The menu over a friend or over empty strip; a folded strip has its own short menu.
  // `moved`: the strip has been dragged away from its default place.
  static std::vector<OverlayMenuItem> items(bool moved, bool onFriend, bool folded);

  // Empty for the separator.
  std::string title(AppTheme theme = AppTheme::dessert,
                    const Localizer& localizer = Localizer::current()) const;

 private:
  Case value_;
};
