/*
 * Composes a friend's status texts from the building title of CorvelPlace and the phrase of
 * StripStatus, so the detail line and the spoken description use the same words. The serious look
 * drops the building from the line, while voiceOver speaks it in every look.
 */
#include "Friends/FriendStatus.h"

#include "Friends/StripStatus.h"
#include "Map/CorvelPlace.h"

namespace FriendStatus {

std::string line(const Friend& friendRecord, bool onStrip, AppTheme theme,
                 const Localizer& localizer) {
  const std::string phrase = StripStatus::of(friendRecord, onStrip).phrase(theme, localizer);
  if (theme == AppTheme::serious) return phrase;
  return CorvelPlace::of(friendRecord.state).title(theme, localizer) + " · " + phrase;
}

std::string voiceOver(const Friend& friendRecord, bool onStrip, AppTheme theme,
                      const Localizer& localizer) {
  return friendRecord.name + ", " + friendRecord.state.label(localizer, theme) + ", " +
         CorvelPlace::of(friendRecord.state).title(theme, localizer) + ", " +
         StripStatus::of(friendRecord, onStrip).phrase(theme, localizer);
}

}  // namespace FriendStatus
