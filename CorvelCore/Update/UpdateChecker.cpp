#include "Update/UpdateChecker.h"

std::optional<UpdateInfo> UpdateChecker::offer(bool) const { return std::nullopt; }
