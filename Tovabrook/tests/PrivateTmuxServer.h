#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Commands/Subprocess.h"
#include "TempDir.h"

// A tmux server of the test's own on a socket in a folder of its own, started with no
// configuration and an environment without the user's TMUX, holding the session "work". It is
// killed when this goes out of scope, and the folder removed once the server has ended.
class PrivateTmuxServer {
 public:
  static constexpr const char* tmux = "/usr/bin/tmux";

  // The session's first pane runs `command`, an argument list that tmux runs without a shell.
  explicit PrivateTmuxServer(const std::vector<std::string>& command) {
    std::vector<std::string> start = {"-f",   "/dev/null", "new-session", "-d", "-s",
                                      "work", "-x",        "80",          "-y", "24"};
    start.insert(start.end(), command.begin(), command.end());
    run(start);
    if (const auto pid = run({"display-message", "-p", "#{pid}"})) serverPid_ = std::stoi(*pid);
  }
  ~PrivateTmuxServer() {
    run({"kill-server"});
    // Daemonised, the server is no child of the test's: its end can only be watched for.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (serverPid_ > 0 && ::kill(serverPid_, 0) == 0 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  PrivateTmuxServer(const PrivateTmuxServer&) = delete;
  PrivateTmuxServer& operator=(const PrivateTmuxServer&) = delete;

  // Whether the server answers.
  bool running() const { return serverPid_ > 0; }
  const TempDir& folder() const { return folder_; }
  std::string socket() const { return folder_ / "sock"; }
  // What a child of the test that runs tmux needs, and nothing of the test's own environment.
  std::vector<std::string> environment() const {
    return {"PATH=/usr/bin:/bin", "TERM=xterm", "HOME=" + folder_.path().string()};
  }

  // The output of a tmux command on this server when it succeeds, its last line feed dropped.
  std::optional<std::string> run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"-S", socket()});
    Subprocess::Request request;
    request.executable = tmux;
    request.arguments = std::move(arguments);
    request.environment = environment();
    request.timeout = 10;
    const Subprocess::Result result = Subprocess::run(request);
    if (result.startFailure || result.timedOut || result.status != 0) return std::nullopt;
    std::string out = result.out;
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }

  // Asks `run(arguments)` until its output is `wanted`, for up to 10 s.
  bool waitFor(const std::vector<std::string>& arguments,
               const std::function<bool(const std::string&)>& wanted) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      const auto out = run(arguments);
      if (out && wanted(*out)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  TempDir folder_;
  std::int32_t serverPid_ = -1;
};
