#pragma once

#include <optional>
#include <string>

#include "Friends/Friend.h"
#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "Time/Instant.h"

// What a friend is doing, since when and where its session runs, in the theme's voice. Texts
// that come from the agents (waiting texts, trouble messages, details) are looked up or shown
// as they are, and never become a format.
namespace StateDescription {

// The state sentence; several lines joined by "\n".
std::string text(const Friend& friendRecord, AppTheme theme,
                 const Localizer& localizer = Localizer::current());

// The state label, the age of the state and a background note, joined by " · ".
std::string status(const Friend& friendRecord, Instant now, AppTheme theme,
                   const Localizer& localizer = Localizer::current());

// Where the session was opened, and whether remote control is on; the same in both looks.
std::string origin(const Friend& friendRecord, const Localizer& localizer = Localizer::current());

// A short place label for Codex and IDE sessions; none for the other Claude sessions.
std::optional<std::string> place(const Friend& friendRecord,
                                 const Localizer& localizer = Localizer::current());

// The short origin chip of the board.
std::string originShort(const Friend& friendRecord,
                        const Localizer& localizer = Localizer::current());

}  // namespace StateDescription
