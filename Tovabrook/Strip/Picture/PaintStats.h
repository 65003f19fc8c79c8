#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

// A developer's count of the strip's paints and their times, for the idle benchmark. The counters
// live in a file mapped shared, so a reader sees them grow and can take any two moments as its
// window, at no wake-up or system call of the app's. The file is native 64-bit unsigned integers:
// the paints, the nanoseconds spent painting, then `bins` counts of paints by time, each
// `binWidth` wide, the last one also holding every longer paint, then the kept character frames:
// their bytes, lookups and hits.
class PaintStats {
 public:
  static constexpr std::size_t bins = 10'000;
  static constexpr std::chrono::nanoseconds binWidth = std::chrono::microseconds(10);
  // The variable naming the file; without it nothing is counted.
  static constexpr const char* variable = "TOVABROOK_PAINT_STATS";

  // Fresh zero counters in `file`, made or truncated; none when it cannot be mapped.
  static std::unique_ptr<PaintStats> open(const std::filesystem::path& file);
  static std::unique_ptr<PaintStats> fromEnvironment();

  ~PaintStats();
  PaintStats(const PaintStats&) = delete;
  PaintStats& operator=(const PaintStats&) = delete;

  void add(std::chrono::nanoseconds took);
  void noteKeptFrames(std::uint64_t bytes, std::uint64_t lookups, std::uint64_t hits);

  // Times its own life on the steady clock into the stats, when there are any.
  class Timing {
   public:
    explicit Timing(PaintStats* stats)
        : stats_(stats), start_(stats ? Clock::now() : Clock::time_point()) {}
    ~Timing() {
      if (stats_) stats_->add(Clock::now() - start_);
    }
    Timing(const Timing&) = delete;
    Timing& operator=(const Timing&) = delete;

   private:
    using Clock = std::chrono::steady_clock;
    PaintStats* stats_;
    Clock::time_point start_;
  };

 private:
  static constexpr std::size_t words = 2 + bins + 3;
  explicit PaintStats(std::span<std::uint64_t, words> counters) : counters_(counters) {}

  std::span<std::uint64_t, words> counters_;
};
