#pragma once

#include <optional>
#include <string>

#include "L10n/Localizer.h"
#include "Time/Instant.h"
#include "Update/UpdateChecker.h"

// The line that says where the update check stands, in the localizer's language.
namespace UpdateStatus {

// The first that applies: a check runs; the last check from the pane found this version, or
// failed; there was no check yet; else when the last one started.
std::string text(bool checking, const std::optional<UpdateChecker::Result>& result,
                 const std::optional<Instant>& lastCheck, const Localizer& localizer);

// The moment in local time, with one fixed pattern per language: "2025. 3. 1. 오전 9:00" in
// Korean, "Mar 1, 2025, 9:00 AM" in English.
std::string when(Instant moment, const Localizer& localizer);

}  // namespace UpdateStatus
