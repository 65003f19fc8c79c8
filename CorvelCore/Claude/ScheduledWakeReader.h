#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Files/FileSystem.h"
#include "Time/Instant.h"

// When a quiet Claude Code session will wake itself: the time its last ScheduleWakeup tool call
// near the end of the transcript asked for. Answers are cached by file size, for the transcripts
// the last refresh pass asked about; the lock guards only the cache, so files are read outside
// it.
class ScheduledWakeReader {
 public:
  // How much of a transcript's end is looked at.
  static constexpr std::uint64_t tailBytes = 2'097'152;

  explicit ScheduledWakeReader(FileSystem& files = FileSystem::system()) : files_(&files) {}

  // The wake-up time the transcript at `transcriptPath` asks for, or nothing. A transcript
  // keeping its size is not read again. `sizeNow`, when given, is its size as just seen, so that
  // it needs no stat.
  std::optional<Instant> wake(const std::string& transcriptPath,
                              std::optional<std::uint64_t> sizeNow = std::nullopt);

  // Starts a refresh pass: the transcripts the last pass did not ask about are forgotten, so
  // that those of sessions that went, or stopped resting, leave with them.
  void beginPass();

 private:
  struct WakeCall {
    bool stop = false;
    std::optional<Instant> wake;
  };
  struct Known {
    std::uint64_t size = 0;
    std::optional<Instant> wake;
    std::uint64_t pass = 0;  // the last that asked
  };

  std::optional<Instant> read(const std::string& path, std::uint64_t size) const;
  static std::optional<WakeCall> call(std::string_view line);

  FileSystem* files_;
  std::mutex mutex_;
  std::unordered_map<std::string, Known> byPath_;
  std::uint64_t pass_ = 0;
};
