#include "Process/SystemProcessSignalling.h"

#include <cerrno>
#include <csignal>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Called through syscall(2): this C library declares the wrappers without C linkage for C++.
int openPidfd(std::int32_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0u)); }

bool sendTerminate(int pidfd) {
  return ::syscall(SYS_pidfd_send_signal, pidfd, SIGTERM, nullptr, 0u) == 0;
}

}  // namespace

ProcessSignalling::Result SystemProcessSignalling::terminateVerified(
    std::int32_t pid, const std::function<bool()>& verify) {
  const int handle = openPidfd(pid);
  if (handle < 0) {
    // An old kernel or a seccomp filter: the checks and kill(2) follow each other at once.
    if (errno != ENOSYS && errno != EPERM) return Result::refused;
    if (!verify()) return Result::refused;
    return ::kill(pid, SIGTERM) == 0 ? Result::sent : Result::failed;
  }
  const bool verified = verify();
  const bool sent = verified && sendTerminate(handle);
  ::close(handle);
  if (!verified) return Result::refused;
  return sent ? Result::sent : Result::failed;
}
