/*
 * Keeps paint counters in a shared file mapping, where another process can read them while this
 * one runs. The words hold the paint count, the total nanoseconds, a histogram of durations and
 * three figures on kept frames, in that order.
 */
#include "Strip/Picture/PaintStats.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

std::unique_ptr<PaintStats> PaintStats::open(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  constexpr std::size_t bytes = words * sizeof(std::uint64_t);
  // The file is sized before mapping, as touching pages past its end would raise a signal. The
  // mapping stays valid after the descriptor is closed.
  void* mapped = ::ftruncate(fd, bytes) == 0
                     ? ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                     : MAP_FAILED;
  ::close(fd);
  if (mapped == MAP_FAILED) return nullptr;
  return std::unique_ptr<PaintStats>(
      new PaintStats(std::span<std::uint64_t, words>(static_cast<std::uint64_t*>(mapped), words)));
}

std::unique_ptr<PaintStats> PaintStats::fromEnvironment() {
  const char* file = std::getenv(variable);
  // An unset or empty variable gives null, as does a file that cannot be opened.
  return file && *file ? open(file) : nullptr;
}

PaintStats::~PaintStats() { ::munmap(counters_.data(), counters_.size_bytes()); }

void PaintStats::add(std::chrono::nanoseconds took) {
  // A negative duration counts as 0 instead of wrapping to a huge unsigned value.
  const auto nanoseconds = static_cast<std::uint64_t>(std::max<std::int64_t>(took.count(), 0));
  counters_[0] += 1;
  counters_[1] += nanoseconds;
  // Division rounds down, and durations past the range share the last bin, so the index stays
  // inside the histogram.
  const std::size_t bin =
      std::min<std::uint64_t>(nanoseconds / static_cast<std::uint64_t>(binWidth.count()), bins - 1);
  counters_[2 + bin] += 1;
}

void PaintStats::noteKeptFrames(std::uint64_t bytes, std::uint64_t lookups, std::uint64_t hits) {
  // These overwrite the previous figures, while add() accumulates.
  counters_[2 + bins] = bytes;
  counters_[3 + bins] = lookups;
  counters_[4 + bins] = hits;
}
