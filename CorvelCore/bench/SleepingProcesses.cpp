/*
 * Starts `count` children running `sleep infinity`, keeps their pids in start order, and aborts
 * the program if a spawn fails.
 */
#include "bench/SleepingProcesses.h"

#include <csignal>
#include <cstdlib>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

SleepingProcesses::SleepingProcesses(std::size_t count) {
  char sleep[] = "sleep";
  char forever[] = "infinity";
  char* arguments[] = {sleep, forever, nullptr};
  for (std::size_t index = 0; index < count; ++index) {
    pid_t pid = 0;
    if (::posix_spawnp(&pid, sleep, nullptr, nullptr, arguments, environ) != 0) std::abort();
    pids_.push_back(pid);
  }
}

SleepingProcesses::~SleepingProcesses() {
  for (const auto pid : pids_) ::kill(pid, SIGKILL);
  // A killed child stays a zombie until it is waited for.
  for (const auto pid : pids_) ::waitpid(pid, nullptr, 0);
}
