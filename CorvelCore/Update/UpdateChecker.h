#pragma once

#include <optional>

#include "Update/UpdateInfo.h"

// The app's check for newer versions. It fetches nothing yet, so it never has an offer.
class UpdateChecker {
 public:
  // The version to offer while checking is `enabled`.
  std::optional<UpdateInfo> offer(bool enabled) const;
};
