#pragma once

#include "Process/ProcessSource.h"

// The running system's process facts from /proc and kill(2). Keeps no state.
class ProcProcessSource final : public ProcessSource {
 public:
  std::optional<std::string> stat(std::int32_t pid) const override;
  std::optional<std::string> exeLink(std::int32_t pid) const override;
  std::optional<std::string> cwdLink(std::int32_t pid) const override;
  std::optional<std::vector<std::int32_t>> processIds() const override;
  std::optional<double> bootTime() const override;
  int signalZero(std::int32_t pid) const override;
};
