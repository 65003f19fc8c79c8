#pragma once

#include <optional>
#include <string_view>

#include "Time/Instant.h"

// Internet date-time timestamps as the agents write them: "2024-05-01T10:00:00Z",
// "2024-05-01T10:00:00.123+09:00".
namespace ISO8601 {

// The instant of a full date and time with a zone of "Z" or ±HH:MM, with or without a fraction
// of a second. Lower-case "t" and "z" are read too; a zone without its colon, a date alone, a
// leap second or an impossible date or time gives nothing.
std::optional<Instant> internetDateTime(std::string_view text);

}  // namespace ISO8601
