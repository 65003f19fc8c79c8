#pragma once

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// A child process with pipes on its standard input and output, killed and reaped when it goes
// out of scope. posix_spawn returns after the exec, so `pid` already runs the program. A killed
// child removes nothing it made, so its TMPDIR belongs inside a folder the test removes.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, std::vector<std::string> arguments,
               std::vector<std::string> environment = {"PATH=/usr/bin:/bin"}) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0)
      pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~ChildProcess() {
    closeInput();
    if (output_ >= 0) ::close(output_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  int pid() const { return pid_; }

  // One line of the child's output without its LF; empty when none came within 10 s.
  std::string readLine() {
    std::string line;
    char c = 0;
    while (true) {
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, 10'000) <= 0 || ::read(output_, &c, 1) != 1 || c == '\n') break;
      line += c;
    }
    return line;
  }

  // Sends one line to the child's input; false when it could not be written.
  bool writeLine(const std::string& line) {
    const std::string sent = line + "\n";
    return input_ >= 0 && ::write(input_, sent.data(), sent.size()) == static_cast<ssize_t>(sent.size());
  }

  void closeInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  // Waits for the child's end; its exit status.
  int wait() {
    closeInput();
    return reap(0);
  }

  // Whether the child still runs; reaps it when it has ended.
  bool running() {
    if (pid_ <= 0) return false;
    const int ended = reap(WNOHANG);
    return ended == stillRunning;
  }

  // The exit status once `running` has turned false, -1 when it did not exit normally.
  int exitStatus() const { return exitStatus_; }

 private:
  static constexpr int stillRunning = -2;

  int reap(int options) {
    int status = 0;
    const pid_t reaped = pid_ > 0 ? ::waitpid(pid_, &status, options) : -1;
    if (reaped == 0) return stillRunning;
    pid_ = -1;
    exitStatus_ = reaped > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitStatus_;
  }

  int exitStatus_ = -1;
  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
};
