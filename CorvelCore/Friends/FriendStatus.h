#pragma once

#include <string>

#include "Friends/Friend.h"
#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"

// The texts that describe a friend's place and strip status.
namespace FriendStatus {

// The detail pane's status line: "building · strip phrase", or the phrase alone in the plain look.
std::string line(const Friend& friendRecord, bool onStrip, AppTheme theme,
                 const Localizer& localizer);

// The spoken description: name, state label, building and strip phrase, joined by ", ".
std::string voiceOver(const Friend& friendRecord, bool onStrip, AppTheme theme,
                      const Localizer& localizer);

}  // namespace FriendStatus
