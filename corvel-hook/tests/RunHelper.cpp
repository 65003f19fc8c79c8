/*
 * Starts a child process with its standard streams joined to pipes, feeds it input and collects
 * what it prints. runProgram does the whole exchange in one call, while startProgram and finish
 * split it so that a caller can act while the child's input is still open. Both ways go through
 * spawn and waitFor. The parent closes its copies of the child's pipe ends right after spawning,
 * because a reader sees end of file only once no write end is left open.
 */
#include "RunHelper.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pointers lead into the given strings, so those must stay alive and unchanged while the
// result is in use. The closing null marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

int spawn(const std::string& program, std::vector<std::string> argv, std::vector<std::string> envp,
          int in, int out, int err, std::vector<int> closeInChild) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, 0);
  // A negative descriptor leaves that stream as the parent has it; startProgram passes -1 for both
  // outputs.
  if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, 1);
  if (err >= 0) posix_spawn_file_actions_adddup2(&actions, err, 2);
  for (int fd : closeInChild) posix_spawn_file_actions_addclose(&actions, fd);
  // The program's path becomes argv[0], so callers pass only the arguments proper. This has to
  // come before pointers(argv), since the insert moves the strings.
  argv.insert(argv.begin(), program);
  auto args = pointers(argv);
  auto env = pointers(envp);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), env.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int waitFor(int pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  // A child ended by a signal gives 128 plus the signal's number, as in a shell: SIGKILL, 9, gives
  // 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& input, const std::vector<std::string>& environment) {
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) || ::pipe2(out, O_CLOEXEC) || ::pipe2(err, O_CLOEXEC)) return {};
  const int pid = spawn(program, arguments, environment, in[0], out[1], err[1],
                        {in[1], out[0], err[0]});
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  RunResult result;
  std::size_t written = 0;
  bool inputOpen = true;
  // With nothing to send, the pipe is closed at once, so the child reads end of file straight
  // away.
  if (input.empty()) {
    ::close(in[1]);
    inputOpen = false;
  }
  bool outOpen = true, errOpen = true;
  while (outOpen || errOpen || inputOpen) {
    std::vector<pollfd> fds;
    if (outOpen) fds.push_back({out[0], POLLIN, 0});
    if (errOpen) fds.push_back({err[0], POLLIN, 0});
    if (inputOpen) fds.push_back({in[1], POLLOUT, 0});
    if (::poll(fds.data(), fds.size(), 10'000) <= 0) break;
    for (const auto& p : fds) {
      if (!p.revents) continue;
      if (p.fd == in[1]) {
        const ssize_t n = ::write(in[1], input.data() + written, input.size() - written);
        if (n > 0) written += static_cast<std::size_t>(n);
        if (n <= 0 || written == input.size()) {
          ::close(in[1]);
          inputOpen = false;
        }
        continue;
      }
      char buffer[4096];
      const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
      if (n <= 0) {
        ::close(p.fd);
        (p.fd == out[0] ? outOpen : errOpen) = false;
      } else {
        (p.fd == out[0] ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  if (inputOpen) ::close(in[1]);
  result.exitStatus = waitFor(pid);
  return result;
}

RunningProgram startProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::vector<std::string>& environment) {
  int in[2];
  if (::pipe2(in, O_CLOEXEC)) return {};
  RunningProgram running;
  running.pid = spawn(program, arguments, environment, in[0], -1, -1, {in[1]});
  ::close(in[0]);
  running.inputFd = in[1];
  return running;
}

// Closing the input comes first, since the child may be waiting for end of file before it exits.
// Call it once for each started program.
int finish(RunningProgram& program) {
  ::close(program.inputFd);
  return waitFor(program.pid);
}
