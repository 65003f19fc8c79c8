#pragma once

#include <functional>
#include <optional>

// Counts the system calls a piece of work makes, exactly: a forked copy of this process runs
// it under ptrace, and every system-call entry between two marker calls is counted, in every
// thread. The copy works on the same files, so give it work whose effects do not matter.
namespace SyscallCount {

// System calls per run of `work`, over `runs` runs; nothing when tracing is not allowed.
std::optional<double> perRun(const std::function<void()>& work, int runs);

}  // namespace SyscallCount
