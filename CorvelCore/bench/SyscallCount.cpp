#include "bench/SyscallCount.h"

#include <csignal>

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SyscallCount {
namespace {

// close() of a descriptor no one can hold: fails at once, and nothing else makes it.
constexpr long markerDescriptor = -7'340'033;

void mark() { ::syscall(SYS_close, markerDescriptor); }

bool isMarker(const __ptrace_syscall_info& info) {
  return info.entry.nr == SYS_close && static_cast<long>(info.entry.args[0]) == markerDescriptor;
}

[[noreturn]] void runTraced(const std::function<void()>& work, int runs) {
  if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(2);
  ::raise(SIGSTOP);
  mark();
  for (int run = 0; run < runs; ++run) work();
  mark();
  // No destructors: the parent owns every folder and process this copy shares.
  ::_exit(0);
}

}  // namespace

std::optional<double> perRun(const std::function<void()>& work, int runs) {
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) runTraced(work, runs);

  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return std::nullopt;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
           PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACECLONE);
  long counted = 0;
  int marks = 0;
  pid_t stopped = child;
  int deliver = 0;
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, stopped, nullptr, deliver);
    deliver = 0;
    stopped = ::waitpid(-1, &status, __WALL);
    if (stopped < 0) break;
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (stopped == child) break;
      continue;
    }
    const int signal = WSTOPSIG(status);
    if (signal == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      ::ptrace(PTRACE_GET_SYSCALL_INFO, stopped, sizeof info, &info);
      if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
      if (isMarker(info))
        ++marks;
      else if (marks == 1)
        ++counted;
    } else if (signal != SIGTRAP && signal != SIGSTOP) {
      // Event stops (a new thread) and a new thread's first stop are the tracer's own.
      deliver = signal;
    }
  }
  if (marks != 2 || runs < 1) return std::nullopt;
  return static_cast<double>(counted) / runs;
}

}  // namespace SyscallCount
