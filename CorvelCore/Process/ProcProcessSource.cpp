/*
 * Reads process facts from the running Linux system, partly through CodexAncestor and Files and
 * partly by system calls. A caller gets a pidfd from hold, asks about it with ended and must give
 * it back with release. Only the boot time carries over between calls, behind its own mutex.
 */
#include "Process/ProcProcessSource.h"

#include <cerrno>
#include <charconv>
#include <memory>
#include <string_view>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "CodexAncestor.h"
#include "Files/Files.h"

namespace {

// The whole name must be a number that fits 32 bits: "123" gives 123, while "self", "12a" and "-1"
// give nothing.
std::optional<std::int32_t> processId(std::string_view name) {
  std::int32_t pid = 0;
  const auto result = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (name.empty() || name.front() == '-' || result.ec != std::errc{} ||
      result.ptr != name.data() + name.size())
    return std::nullopt;
  return pid;
}

}  // namespace

std::optional<std::string> ProcProcessSource::stat(std::int32_t pid) const {
  return CodexAncestor::readStat(pid);
}

std::optional<std::string> ProcProcessSource::exeLink(std::int32_t pid) const {
  return CodexAncestor::readLink(pid, "exe");
}

std::optional<std::string> ProcProcessSource::cwdLink(std::int32_t pid) const {
  return CodexAncestor::readLink(pid, "cwd");
}

std::optional<std::string> ProcProcessSource::cmdline(std::int32_t pid) const {
  return CodexAncestor::readCommandLine(pid);
}

std::optional<std::string> ProcProcessSource::environ(std::int32_t pid) const {
  if (pid <= 0) return std::nullopt;
  return Files::read(FileSystem::system(), "/proc/" + std::to_string(pid) + "/environ", environCap);
}

std::optional<std::vector<std::int32_t>> ProcProcessSource::processIds() const {
  const std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), ::closedir);
  if (!proc) return std::nullopt;
  std::vector<std::int32_t> pids;
  // readdir returns null both at the end and on failure, and only errno tells them apart, so it is
  // cleared first. A failed listing gives nothing rather than a partial list.
  errno = 0;
  while (const dirent* entry = ::readdir(proc.get())) {
    if (const auto pid = processId(entry->d_name)) pids.push_back(*pid);
  }
  if (errno != 0) return std::nullopt;
  return pids;
}

std::optional<double> ProcProcessSource::bootTime() const {
  // Taken before the lock, so a thread that waited may hold a time older than bootTimeReadAt_; the
  // negative difference then simply reuses the value.
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(bootTimeMutex_);
  if (!bootTime_ || now - bootTimeReadAt_ >= bootTimeReuse) {
    bootTime_ = CodexAncestor::bootTime();
    bootTimeReadAt_ = now;
  }
  return bootTime_;
}

int ProcProcessSource::signalZero(std::int32_t pid) const {
  return ::kill(pid, 0) == 0 ? 0 : errno;
}

int ProcProcessSource::hold(std::int32_t pid) const {
  // Through syscall(2), as for signalling; a pidfd is close-on-exec from the start.
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0u));
}

std::vector<bool> ProcProcessSource::ended(const std::vector<int>& handles) const {
  std::vector<pollfd> looks;
  looks.reserve(handles.size());
  for (const int handle : handles) looks.push_back({handle, POLLIN, 0});
  // A pidfd turns readable when its process ends.
  int ready = -1;
  // The zero timeout makes this a look, not a wait; a look interrupted by a signal is repeated.
  do ready = ::poll(looks.data(), looks.size(), 0);
  while (ready < 0 && errno == EINTR);
  std::vector<bool> result;
  result.reserve(looks.size());
  // Any event counts, so a handle that poll reports as invalid also reads as ended.
  for (const auto& look : looks) result.push_back(ready < 0 || look.revents != 0);
  return result;
}

void ProcProcessSource::release(int handle) const { ::close(handle); }
