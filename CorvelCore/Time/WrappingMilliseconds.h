#pragma once

#include <cstdint>
#include <optional>

// Seconds from a 32-bit clock of milliseconds, such as the X server's, which wraps after 49.7
// days: a reading far below the last one is taken as a wrap, not as a jump back.
class WrappingMilliseconds {
 public:
  double seconds(std::uint32_t milliseconds);

 private:
  std::optional<std::uint32_t> last_;
  std::uint64_t wraps_ = 0;
};
