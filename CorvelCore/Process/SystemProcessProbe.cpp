/*
 * Answers the app's questions about processes by applying rules to the raw facts of a
 * ProcessSource. Liveness and start times go first to held_, which covers the processes already
 * held in one look; the others take a fresh path that can end in readStart, which holds them for
 * next time. Starts are kept as clock ticks after boot and become seconds only with the boot time
 * read at that moment. Parents, executables and folders are read from the source each time.
 */
#include "Process/SystemProcessProbe.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include <sys/resource.h>

#include "CodexAncestor.h"
#include "Process/AppIdentity.h"
#include "Utf8.h"

namespace {

// Bounds the climb in parentAppBundleID, so that even a loop of parents ends.
constexpr int maxWalk = 32;
// In seconds, either way and inclusive: 2.0 apart agrees, 2.1 does not.
constexpr double startTolerance = 2;

constexpr std::array<std::string_view, 7> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A run of spaces is one separator and yields no empty piece, so the padded day that formatStart
// writes still parses. The pieces point into `text` and must not outlive it.
std::vector<std::string_view> spaceSeparated(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) break;
    text.remove_prefix(begin);
    const auto end = text.find(' ');
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  }
  return pieces;
}

// A number of `minDigits` to `maxDigits` ASCII digits, nothing else.
std::optional<int> digits(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
  if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // Callers ask for at most 4 digits, so the value fits an int and the conversion needs no check.
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

template <std::size_t N>
std::optional<int> indexIn(const std::array<std::string_view, N>& names, std::string_view name) {
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return std::nullopt;
  return static_cast<int>(it - names.begin());
}

// `month` counts from 0, as indexIn gives it, so 1 is February; it must lie in 0 to 11. The year
// 1900 is no leap year, 2000 is one.
int daysInMonth(int month, int year) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 1 && leap ? 29 : days[month];
}

// all_of is true for an empty range, so the empty text is ruled out separately.
bool isTickCount(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<CodexAncestor::Stat> statOf(std::int32_t pid, const ProcessSource& source) {
  const auto text = source.stat(pid);
  if (!text) return std::nullopt;
  auto record = CodexAncestor::parseStat(*text);
  // A record of another process is none of this one's.
  if (!record || record->pid != pid) return std::nullopt;
  return record;
}

// The hook helper's own lookup over this source, so that start times agree to the bit with the
// "codex_start" it wrote.
std::optional<CodexAncestor::Proc> lookup(std::int32_t pid, const ProcessSource& source) {
  if (pid <= 0) return std::nullopt;
  const auto boot = source.bootTime();
  if (!boot) return std::nullopt;
  return CodexAncestor::procFrom(pid, source.stat(pid), source.exeLink(pid), *boot);
}

}  // namespace

// held_ is built from source_ after the move into it, so source_ must be initialised first;
// members follow their declaration order, not the order written here.
SystemProcessProbe::SystemProcessProbe(std::shared_ptr<const ProcessSource> source,
                                       std::size_t heldLimit)
    : source_(std::move(source)), held_(std::make_unique<HeldProcesses>(source_, heldLimit)) {}

// Half the soft limit on open files leaves the rest to other uses: 1024 gives 512. When the limit
// cannot be read, 0 turns holding off.
std::size_t SystemProcessProbe::defaultHeldLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  return static_cast<std::size_t>(limit.rlim_cur / 2);
}

bool SystemProcessProbe::isAlive(std::int32_t pid,
                                 const std::optional<std::string>& procStart) const {
  return areAlive({{pid, procStart}}).front();
}

std::vector<bool> SystemProcessProbe::areAlive(const std::vector<Liveness>& processes) const {
  std::vector<std::int32_t> pids;
  pids.reserve(processes.size());
  for (const auto& process : processes) pids.push_back(process.pid);
  // `held` runs parallel to `processes`, so both share one index below, repeated pids included.
  const auto held = held_->running(pids);
  std::vector<bool> alive;
  alive.reserve(processes.size());
  for (std::size_t index = 0; index < processes.size(); ++index) {
    const auto& [pid, procStart] = processes[index];
    // kill takes 0 and negative ids as process groups, so they must not reach signalZero.
    if (pid < 1)
      alive.push_back(false);
    else if (held[index])
      alive.push_back(startAgrees(*held[index], procStart));
    else
      alive.push_back(aliveFresh(pid, procStart));
  }
  return alive;
}

// For a process that is not held. Without a recorded start, existence is enough and nothing gets
// held; with one, readStart reads the ticks and tries to hold the process, so that later calls can
// skip this path.
bool SystemProcessProbe::aliveFresh(std::int32_t pid,
                                    const std::optional<std::string>& procStart) const {
  // EPERM: the process exists but belongs to someone else.
  const int error = source_->signalZero(pid);
  if (error != 0 && error != EPERM) return false;
  if (!procStart) return true;
  const auto startTicks = held_->readStart(pid);
  return startTicks && startAgrees(*startTicks, procStart);
}

// A text of digits alone is compared exactly as ticks: "123456" agrees with 123456 and not with
// 123457. Other texts are read as dates and compared within startTolerance.
bool SystemProcessProbe::startAgrees(std::uint64_t startTicks,
                                     const std::optional<std::string>& procStart) const {
  if (!procStart) return true;
  // Claude Code on Linux records the start as clock ticks after boot, which is exact.
  if (isTickCount(*procStart)) {
    std::uint64_t expected = 0;
    const auto result =
        std::from_chars(procStart->data(), procStart->data() + procStart->size(), expected);
    // A number too large for 64 bits is an error here and so agrees with nothing.
    return result.ec == std::errc{} && startTicks == expected;
  }
  // Without a boot time the ticks cannot be dated, and the process counts as a different one.
  const auto started = secondsOf(startTicks);
  return started && startMatches(*procStart, Instant(*started), localOffset);
}

std::optional<double> SystemProcessProbe::secondsOf(std::uint64_t startTicks) const {
  const auto boot = source_->bootTime();
  if (!boot) return std::nullopt;
  return CodexAncestor::startSeconds(startTicks, *boot);
}

Instant SystemProcessProbe::bootTime() const {
  const auto boot = source_->bootTime();
  return boot ? Instant(*boot) : Instant::distantPast();
}

// Looks at `pid` itself first, then climbs. An unreadable executable does not stop the climb, but
// an unreadable parent does.
std::optional<std::string> SystemProcessProbe::parentAppBundleID(std::int32_t pid) const {
  std::int32_t current = pid;
  for (int examined = 0; examined < maxWalk; ++examined) {
    // Pid 1 is init and 0 means no parent, so there is nothing further to look at.
    if (current < 2) return std::nullopt;
    if (const auto executable = path(current, *source_)) {
      if (const auto id = AppIdentity::forExecutable(CodexAncestor::lastComponent(*executable)))
        return std::string(*id);
    }
    const auto next = parent(current, *source_);
    if (!next || *next == current) return std::nullopt;
    current = *next;
  }
  return std::nullopt;
}

std::optional<double> SystemProcessProbe::startTime(std::int32_t pid) const {
  // startTimes enters each asked pid, even one without a start, so at() does not throw.
  return startTimes({pid}).at(pid);
}

std::map<std::int32_t, std::optional<double>> SystemProcessProbe::startTimes(
    const std::vector<std::int32_t>& pids) const {
  const auto held = held_->running(pids);
  std::map<std::int32_t, std::optional<double>> starts;
  // emplace keeps the first answer for a repeated pid.
  for (std::size_t index = 0; index < pids.size(); ++index)
    starts.emplace(pids[index], held[index] ? secondsOf(*held[index]) : startFresh(pids[index]));
  return starts;
}

// The executable is checked before readStart, so a process without one, such as a kernel thread,
// takes up no handle.
std::optional<double> SystemProcessProbe::startFresh(std::int32_t pid) const {
  if (pid <= 0) return std::nullopt;
  // The first look follows the hook helper's lookup: it needs a readable executable too.
  if (!path(pid, *source_)) return std::nullopt;
  const auto startTicks = held_->readStart(pid);
  if (!startTicks) return std::nullopt;
  return secondsOf(*startTicks);
}

std::optional<std::string> SystemProcessProbe::executableName(std::int32_t pid) const {
  const auto process = lookup(pid, *source_);
  if (!process) return std::nullopt;
  return CodexAncestor::lastComponent(process->path);
}

bool SystemProcessProbe::parentRunsInApp(std::int32_t pid) const {
  const auto parentPid = parent(pid, *source_);
  // An unknown parent, init or an unreadable parent path counts as an app, which makes
  // terminalCodexFolders pass over the process.
  if (!parentPid || *parentPid < 2) return true;
  const auto parentPath = path(*parentPid, *source_);
  if (!parentPath) return true;
  // Only a known app counts: calling a terminal Codex "in an app" would end running sessions.
  return AppIdentity::forExecutable(CodexAncestor::lastComponent(*parentPath)).has_value();
}

std::optional<std::vector<std::int32_t>> SystemProcessProbe::codexProcessIds() const {
  auto pids = source_->processIds();
  // A real listing would contain the asking process itself, so an empty one counts as unreadable.
  if (!pids || pids->empty()) return std::nullopt;
  // A process whose executable cannot be read is left out; it does not fail the whole list.
  std::erase_if(*pids, [&](std::int32_t pid) {
    if (pid < 2) return true;
    const auto executable = path(pid, *source_);
    return !executable ||
           CodexAncestor::lastComponent(*executable) != CodexAncestor::codexExecutable;
  });
  return pids;
}

// An empty set says that no terminal Codex was found, while nothing says that it cannot be told;
// callers must keep the two apart.
std::optional<std::set<std::string>> SystemProcessProbe::terminalCodexFolders() const {
  const auto pids = codexProcessIds();
  if (!pids) return std::nullopt;
  std::set<std::string> folders;
  for (const std::int32_t pid : *pids) {
    // The shared app server outlives the terminal clients it serves and stays in the first
    // one's folder; it is no terminal session.
    if (parentRunsInApp(pid) || isSharedCodexServer(pid)) continue;
    // One unreadable folder means the answer cannot be told, not that no Codex runs there.
    auto folder = cwd(pid, *source_);
    if (!folder) return std::nullopt;
    folders.insert(std::move(*folder));
  }
  return folders;
}

// Unlike in terminalCodexFolders, an unreadable folder or start leaves just that field empty and
// keeps the process in the list.
std::optional<std::vector<RunningCodex>> SystemProcessProbe::runningCodex() const {
  const auto pids = codexProcessIds();
  if (!pids) return std::nullopt;
  std::vector<RunningCodex> running;
  for (const std::int32_t pid : *pids) {
    const auto record = statOf(pid, *source_);
    // Gone since the table was listed.
    if (!record) continue;
    running.push_back(RunningCodex{.pid = pid,
                                   .start = secondsOf(record->startTicks),
                                   .cwd = cwd(pid, *source_),
                                   .hasTerminal = record->terminal != 0,
                                   .sharedServer = isSharedCodexServer(pid)});
  }
  return running;
}

bool SystemProcessProbe::isSharedCodexServer(std::int32_t pid) const {
  if (pid < 1) return false;
  // The arguments are read only when held_ has no stored answer. The lambda runs under the lock of
  // held_, so it may use source_ but not held_. Unreadable arguments give false.
  return held_->isSharedServer(pid, [&] {
    const auto arguments = source_->cmdline(pid);
    return arguments && CodexAncestor::isSharedServer(*arguments);
  });
}

void SystemProcessProbe::forget(const std::set<std::int32_t>& pids) const { held_->letGo(pids); }

// Works from `source` alone, so it neither uses nor adds a held process.
std::optional<Instant> SystemProcessProbe::startDate(std::int32_t of, const ProcessSource& source) {
  const auto record = statOf(of, source);
  if (!record) return std::nullopt;
  const auto boot = source.bootTime();
  if (!boot) return std::nullopt;
  const auto start = CodexAncestor::startSeconds(record->startTicks, *boot);
  if (!start) return std::nullopt;
  return Instant(*start);
}

std::optional<std::int32_t> SystemProcessProbe::parent(std::int32_t of,
                                                       const ProcessSource& source) {
  const auto record = statOf(of, source);
  if (!record) return std::nullopt;
  return record->ppid;
}

std::optional<std::string> SystemProcessProbe::path(std::int32_t of, const ProcessSource& source) {
  const auto link = source.exeLink(of);
  if (!link) return std::nullopt;
  return CodexAncestor::executablePath(*link);
}

std::optional<std::string> SystemProcessProbe::cwd(std::int32_t of, const ProcessSource& source) {
  const auto link = source.cwdLink(of);
  if (!link || link->empty()) return std::nullopt;
  return Utf8::lossy(*link);
}

// Needs exactly five pieces: weekday, month, day, clock and year, read as UTC. The weekday must be
// a known name but is not compared with the date.
std::optional<Instant> SystemProcessProbe::parse(std::string_view text) {
  const auto pieces = spaceSeparated(text);
  if (pieces.size() != 5 || !indexIn(weekdays, pieces[0])) return std::nullopt;
  const auto month = indexIn(months, pieces[1]);
  const auto day = digits(pieces[2], 1, 2);
  const std::string_view clock = pieces[3];
  const auto firstColon = clock.find(':');
  // The hour may have one digit or two, so places are counted from the first colon. In "9:07:03"
  // it stands at 1, the size is 1 + 6 = 7 and the second colon is at 1 + 3 = 4. The size is tested
  // first, which keeps the index in range.
  if (firstColon == std::string_view::npos || clock.size() != firstColon + 6 ||
      clock[firstColon + 3] != ':')
    return std::nullopt;
  const auto hour = digits(clock.substr(0, firstColon), 1, 2);
  const auto minute = digits(clock.substr(firstColon + 1, 2), 2, 2);
  const auto second = digits(clock.substr(firstColon + 4, 2), 2, 2);
  const auto year = digits(pieces[4], 4, 4);
  if (!month || !day || !hour || !minute || !second || !year) return std::nullopt;
  // timegm would carry an excess field over, turning 30 February into a day in March, so the
  // ranges are checked beforehand.
  if (*day < 1 || *day > daysInMonth(*month, *year) || *hour > 23 || *minute > 59 || *second > 59)
    return std::nullopt;
  std::tm fields{};
  // std::tm counts years from 1900, and months from 0 as indexIn does.
  fields.tm_year = *year - 1900;
  fields.tm_mon = *month;
  fields.tm_mday = *day;
  fields.tm_hour = *hour;
  fields.tm_min = *minute;
  fields.tm_sec = *second;
  return Instant(static_cast<double>(::timegm(&fields)));
}

// The text may be in UTC or in local time, so both are tried. With an offset of 3600, "10:00:00"
// matches a start near 10:00:00 UTC or near 09:00:00 UTC.
bool SystemProcessProbe::startMatches(std::string_view text, Instant actual,
                                      const ZoneOffset& zone) {
  const auto parsed = parse(text);
  // A text that is no readable date proves nothing against the process, so it counts as a match.
  if (!parsed) return true;
  if (std::abs(*parsed - actual) <= startTolerance) return true;
  const Instant asLocalTime = *parsed - static_cast<double>(zone(*parsed));
  return std::abs(asLocalTime - actual) <= startTolerance;
}

// Writes the start in UTC in the form parse reads, so the text matches the same start at the first
// comparison in startMatches. Dropping the fraction loses less than a second, which is within
// startTolerance.
std::optional<std::string> SystemProcessProbe::formatStart(std::int32_t of,
                                                           const ProcessSource& source) {
  const auto started = startDate(of, source);
  if (!started) return std::nullopt;
  // A cast alone rounds towards zero; floor keeps times before 1970 in their own second, so -0.5
  // becomes -1, not 0.
  const auto seconds = static_cast<std::time_t>(std::floor(started->secondsSince1970()));
  std::tm fields{};
  if (!::gmtime_r(&seconds, &fields)) return std::nullopt;
  char text[64];
  const auto weekday = weekdays[static_cast<std::size_t>(fields.tm_wday)];
  const auto month = months[static_cast<std::size_t>(fields.tm_mon)];
  // "%2d": a single-digit day stands two spaces after the month.
  std::snprintf(text, sizeof text, "%.3s %.3s %2d %02d:%02d:%02d %04d", weekday.data(),
                month.data(), fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec,
                fields.tm_year + 1900);
  return std::string(text);
}

// Seconds to add to UTC for local time at that instant, daylight saving included: one hour ahead
// gives 3600. When the local time cannot be had, 0 makes both readings in startMatches the same.
long SystemProcessProbe::localOffset(Instant at) {
  const auto seconds = static_cast<std::time_t>(std::floor(at.secondsSince1970()));
  std::tm fields{};
  if (!::localtime_r(&seconds, &fields)) return 0;
  return fields.tm_gmtoff;
}
