#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Process/ProcessProbing.h"
#include "Time/Instant.h"

// The sample model's process facts: nothing runs, the machine booted long ago, and every parent
// counts as an app. The answers never depend on the question.
class NoProbe final : public ProcessProbing {
 public:
  bool isAlive(std::int32_t, const std::optional<std::string>&) const override { return false; }
  Instant bootTime() const override { return Instant::distantPast(); }
};
