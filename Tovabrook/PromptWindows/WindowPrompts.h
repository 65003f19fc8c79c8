#pragma once

#include <string_view>
#include <vector>

#include "Friends/Friend.h"

class AppModel;

// The prompts that open a small window instead of asking in an alert. Each returns at once.
namespace Prompts {

// The recovery window for the friends a reboot ended, every one ticked.
void showRecovery(AppModel& model, std::vector<Friend> candidates);

// The rename window for the current or past friend with the id, in the look of the moment; none
// for an id that neither list has.
void showRename(AppModel& model, std::string_view id);

}  // namespace Prompts
