#pragma once

#include <cerrno>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Process/ProcessSource.h"

// Process facts from a table. Every call is counted, so that a test can tell that none was made.
class FakeProcessSource : public ProcessSource {
 public:
  struct Process {
    std::int32_t ppid = 1;
    std::optional<std::string> exe = std::nullopt;  // the link's target; nothing: unreadable
    std::optional<std::string> cwd = std::nullopt;
    std::optional<std::string> cmdline = std::nullopt;  // NUL-separated; nothing: unreadable
    std::uint64_t startTicks = 0;
    std::string name = "proc";                             // the stat record's command name
    std::optional<std::int32_t> recordPid = std::nullopt;  // a stat record of another pid
    std::optional<std::string> environ = std::nullopt;     // nothing: unreadable or too large
    std::int32_t terminal = 0;                             // the controlling terminal; 0: none
  };

  std::map<std::int32_t, Process> processes;
  std::optional<double> boot = 1'700'000'000.0;
  std::map<std::int32_t, int> signalErrors;  // kill(pid, 0) failing for a present pid
  bool listReadable = true;
  mutable int calls = 0;

  // A stat record laid out as the kernel writes it: fields 5 to 21 zero but the terminal in field
  // 7, the start in field 22.
  static std::string statText(std::int32_t pid, const Process& process) {
    std::string text =
        std::to_string(pid) + " (" + process.name + ") S " + std::to_string(process.ppid);
    for (int field = 5; field <= 21; ++field)
      text += " " + std::to_string(field == 7 ? process.terminal : 0);
    return text + " " + std::to_string(process.startTicks) + " 0 0 0\n";
  }

  std::optional<std::string> stat(std::int32_t pid) const override {
    const Process* process = find(pid);
    if (!process) return std::nullopt;
    return statText(process->recordPid.value_or(pid), *process);
  }
  std::optional<std::string> exeLink(std::int32_t pid) const override {
    const Process* process = find(pid);
    return process ? process->exe : std::nullopt;
  }
  std::optional<std::string> cwdLink(std::int32_t pid) const override {
    const Process* process = find(pid);
    return process ? process->cwd : std::nullopt;
  }
  std::optional<std::string> cmdline(std::int32_t pid) const override {
    const Process* process = find(pid);
    return process ? process->cmdline : std::nullopt;
  }
  std::optional<std::string> environ(std::int32_t pid) const override {
    const Process* process = find(pid);
    return process ? process->environ : std::nullopt;
  }
  std::optional<std::vector<std::int32_t>> processIds() const override {
    ++calls;
    if (!listReadable) return std::nullopt;
    std::vector<std::int32_t> pids;
    for (const auto& [pid, process] : processes) pids.push_back(pid);
    return pids;
  }
  std::optional<double> bootTime() const override {
    ++calls;
    return boot;
  }
  int signalZero(std::int32_t pid) const override {
    if (!find(pid)) return ESRCH;
    const auto error = signalErrors.find(pid);
    return error == signalErrors.end() ? 0 : error->second;
  }
  // A handle names the process the table held at the pid then: it has ended once the entry is
  // gone or is another process (another start or name).
  int hold(std::int32_t pid) const override {
    const Process* process = find(pid);
    if (!process || !handlesAvailable) return -1;
    handles[nextHandle] = {pid, process->startTicks, process->name};
    return nextHandle++;
  }
  std::vector<bool> ended(const std::vector<int>& held) const override {
    ++endedLooks;
    std::vector<bool> result;
    for (const int handle : held) {
      const Held& named = handles.at(handle);
      const auto now = processes.find(named.pid);
      result.push_back(now == processes.end() || now->second.startTicks != named.startTicks ||
                       now->second.name != named.name);
    }
    return result;
  }
  void release(int handle) const override { handles.erase(handle); }

  bool handlesAvailable = true;
  mutable int endedLooks = 0;  // calls of ended(), which `calls` leaves out

  std::size_t heldCount() const { return handles.size(); }

 private:
  struct Held {
    std::int32_t pid;
    std::uint64_t startTicks;
    std::string name;
  };

  mutable std::map<int, Held> handles;
  mutable int nextHandle = 100;

  const Process* find(std::int32_t pid) const {
    ++calls;
    const auto it = processes.find(pid);
    return it == processes.end() ? nullptr : &it->second;
  }
};
