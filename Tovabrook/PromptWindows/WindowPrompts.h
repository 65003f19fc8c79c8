#pragma once

#include <vector>

#include "Friends/Friend.h"

class AppModel;

// The prompts that open a small window instead of asking in an alert. Each returns at once.
namespace Prompts {

// The recovery window for the friends a reboot ended, every one ticked.
void showRecovery(AppModel& model, std::vector<Friend> candidates);

}  // namespace Prompts
