#pragma once

#include <map>
#include <string>

#include "L10n/AppTheme.h"
#include "SettingsWindow/HelpTopic.h"

// The help texts in a look's voice, looked up afresh on every call so that they follow a change
// of look and language.
namespace SettingsCopy {

// The dessert look's text, or the plain look's own wording under "serious".
std::string voiced(AppTheme theme, const char* dessert, const char* serious);

std::map<HelpTopic, std::string> help(AppTheme theme);
// "" for a topic without a text.
std::string help(HelpTopic topic, AppTheme theme);

}  // namespace SettingsCopy
