#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "Process/HeldProcesses.h"
#include "Process/ProcProcessSource.h"
#include "Process/ProcessProbing.h"
#include "Process/ProcessSource.h"

// The probe of the running system. A process whose start it has read is held (see
// HeldProcesses), and later questions about its start and liveness are answered from that while
// it runs; everything else asks the source afresh. It may be called from any thread at once.
class SystemProcessProbe final : public ProcessProbing {
 public:
  // Seconds east of UTC of a time zone at a date.
  using ZoneOffset = std::function<long(Instant)>;

  // At most this many processes are held; by default half the soft limit on open files, so
  // that the rest stays for files and databases.
  explicit SystemProcessProbe(
      std::shared_ptr<const ProcessSource> source = std::make_shared<ProcProcessSource>(),
      std::size_t heldLimit = defaultHeldLimit());

  static std::size_t defaultHeldLimit();

  bool isAlive(std::int32_t pid, const std::optional<std::string>& procStart) const override;
  std::vector<bool> areAlive(const std::vector<Liveness>& processes) const override;
  std::map<std::int32_t, std::optional<double>> startTimes(
      const std::vector<std::int32_t>& pids) const override;
  Instant bootTime() const override;
  std::optional<std::string> parentAppBundleID(std::int32_t pid) const override;
  std::optional<double> startTime(std::int32_t pid) const override;
  std::optional<std::string> executableName(std::int32_t pid) const override;
  bool parentRunsInApp(std::int32_t pid) const override;
  std::optional<std::set<std::string>> terminalCodexFolders() const override;
  std::optional<std::vector<RunningCodex>> runningCodex() const override;
  bool isSharedCodexServer(std::int32_t pid) const override;
  void forget(const std::set<std::int32_t>& pids) const override;

  static std::optional<Instant> startDate(std::int32_t of,
                                          const ProcessSource& source = ProcProcessSource());
  static std::optional<std::int32_t> parent(std::int32_t of,
                                            const ProcessSource& source = ProcProcessSource());
  static std::optional<std::string> path(std::int32_t of,
                                         const ProcessSource& source = ProcProcessSource());
  static std::optional<std::string> cwd(std::int32_t of,
                                        const ProcessSource& source = ProcProcessSource());

  // A process-start text "EEE MMM d HH:mm:ss yyyy" (English names, runs of spaces allowed) read
  // as UTC.
  static std::optional<Instant> parse(std::string_view text);
  // Whether the text, read as UTC or as local time in `zone`, is within 2 s of `actual`; an
  // unreadable text does not make the process a different one.
  static bool startMatches(std::string_view text, Instant actual, const ZoneOffset& zone);
  // The start in the text form, in UTC, a single-digit day two spaces after the month.
  static std::optional<std::string> formatStart(std::int32_t of,
                                                const ProcessSource& source = ProcProcessSource());

  // The process's own time zone (TZ), as localtime_r sees it.
  static long localOffset(Instant at);

 private:
  // isAlive for a process that is not held, from the source.
  bool aliveFresh(std::int32_t pid, const std::optional<std::string>& procStart) const;
  // startTime for a process that is not held, from the source.
  std::optional<double> startFresh(std::int32_t pid) const;
  // Whether a process that started at `startTicks` is the one the start text names.
  bool startAgrees(std::uint64_t startTicks, const std::optional<std::string>& procStart) const;
  std::optional<double> secondsOf(std::uint64_t startTicks) const;
  // Every process whose executable is named exactly "codex"; nothing when the table is empty or
  // cannot be read.
  std::optional<std::vector<std::int32_t>> codexProcessIds() const;

  std::shared_ptr<const ProcessSource> source_;
  // Held processes change on every call, which is const to the callers.
  std::unique_ptr<HeldProcesses> held_;
};
