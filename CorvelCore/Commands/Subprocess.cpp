#include "Commands/Subprocess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;

namespace Subprocess {
namespace {

using Clock = std::chrono::steady_clock;

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~UniqueFd() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);  // a failure to close changes nothing for the caller
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

std::string describe(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// argv or envp for exec: pointers into `texts`, ending in null.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// A pipe whose ends are closed on exec; the child gets its end through dup2.
bool makePipe(UniqueFd& readEnd, UniqueFd& writeEnd) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  readEnd.reset(ends[0]);
  writeEnd.reset(ends[1]);
  return true;
}

struct Started {
  pid_t pid = -1;
  UniqueFd out;
  UniqueFd err;
  std::optional<std::string> failure;
};

Started startWithPipes(const Request& request, char* const* argv, char* const* envp) {
  Started started;
  const bool captureErr = request.standardError == StandardError::capture;
  UniqueFd outWrite;
  UniqueFd errWrite;
  if (!makePipe(started.out, outWrite) || (captureErr && !makePipe(started.err, errWrite))) {
    started.failure = describe(errno);
    return started;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outWrite.get(), STDOUT_FILENO);
  if (captureErr) {
    posix_spawn_file_actions_adddup2(&actions, errWrite.get(), STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  if (request.folder) posix_spawn_file_actions_addchdir_np(&actions, request.folder->c_str());

  // The child starts with no blocked signals and default dispositions, whatever this process
  // has set up for itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  const int result =
      ::posix_spawn(&started.pid, request.executable.c_str(), &actions, &attributes, argv, envp);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) {
    started.pid = -1;
    started.failure = describe(result);
  }
  return started;
}

// Only async-signal-safe calls: this runs between fork and exec.
[[noreturn]] void execInTerminal(const Request& request, char* const* argv, char* const* envp,
                                 int errorPipe) {
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &standard, nullptr);
  if (!request.folder || ::chdir(request.folder->c_str()) == 0)
    ::execve(request.executable.c_str(), argv, envp);
  const int error = errno;
  [[maybe_unused]] const auto written = ::write(errorPipe, &error, sizeof error);
  ::_exit(127);
}

// The child's input is the terminal, which never ends by itself. As in a terminal session fed
// from the null device, the child is sent the end-of-file character once, unless it has already
// turned canonical input off.
void endInput(int master) {
  termios settings{};
  if (::tcgetattr(master, &settings) != 0 || (settings.c_lflag & ICANON) == 0) return;
  while (::write(master, &settings.c_cc[VEOF], 1) < 0 && errno == EINTR) {
  }
}

Started startInTerminal(const Request& request, char* const* argv, char* const* envp) {
  Started started;
  // Closed by a successful exec; otherwise the child writes its errno into it.
  UniqueFd errorRead;
  UniqueFd errorWrite;
  if (!makePipe(errorRead, errorWrite)) {
    started.failure = describe(errno);
    return started;
  }
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) {
    started.failure = describe(errno);
    return started;
  }
  if (pid == 0) execInTerminal(request, argv, envp, errorWrite.get());

  started.pid = pid;
  started.out.reset(master);
  ::fcntl(master, F_SETFD, FD_CLOEXEC);
  errorWrite.reset();
  int error = 0;
  ssize_t got;
  while ((got = ::read(errorRead.get(), &error, sizeof error)) < 0 && errno == EINTR) {
  }
  if (got == static_cast<ssize_t>(sizeof error)) {
    int ignored;
    while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
    }
    started.pid = -1;
    started.out.reset();
    started.failure = describe(error);
    return started;
  }
  endInput(master);
  return started;
}

Clock::duration seconds(double value) {
  const double bounded = value > 0 ? std::min(value, 1e9) : 0.0;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bounded));
}

int millisecondsUntil(std::optional<Clock::time_point> wake, Clock::time_point now) {
  if (!wake) return -1;
  if (*wake <= now) return 0;
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(*wake - now).count();
  return static_cast<int>(std::min<long long>(milliseconds, INT_MAX));
}

struct Stream {
  UniqueFd fd;
  std::string* sink;
};

enum class ReadState { more, empty, ended };

// One read of at most a chunk. End of file and errors (EIO on a pseudo-terminal whose other
// side has closed) end the stream.
ReadState readChunk(Stream& stream, std::vector<char>& buffer) {
  const ssize_t got = ::read(stream.fd.get(), buffer.data(), buffer.size());
  if (got > 0) {
    stream.sink->append(buffer.data(), static_cast<std::size_t>(got));
    return ReadState::more;
  }
  if (got < 0 && errno == EINTR) return ReadState::more;
  if (got < 0 && errno == EAGAIN) return ReadState::empty;
  stream.fd.reset();
  return ReadState::ended;
}

// Whatever is buffered now, without waiting: a process the child left behind may still hold
// the write end open.
void drain(Stream& stream, std::vector<char>& buffer) {
  if (!stream.fd.valid()) return;
  const int flags = ::fcntl(stream.fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(stream.fd.get(), F_SETFL, flags | O_NONBLOCK) < 0) return;
  while (readChunk(stream, buffer) == ReadState::more) {
  }
}

int statusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  return WTERMSIG(waitStatus);
}

// Reaps the child when it has ended. Someone else having reaped it (ECHILD) counts as an end
// with an unknown status, -1.
std::optional<int> reap(pid_t pid) {
  int waitStatus = 0;
  const pid_t reaped = ::waitpid(pid, &waitStatus, WNOHANG);
  if (reaped == pid) return statusOf(waitStatus);
  if (reaped < 0 && errno == ECHILD) return -1;
  return std::nullopt;
}

// A run's time-out: SIGTERM at the deadline, SIGKILL `killDelay` later. The child is not
// reaped before the run ends, so its id cannot name another process meanwhile.
class Timeout {
 public:
  Timeout(pid_t pid, Clock::time_point termAt) : pid_(pid), termAt_(termAt) {}

  // Sends the signal that is due at `now`; the time of the next one, none after SIGKILL.
  std::optional<Clock::time_point> advance(Clock::time_point now) {
    if (!killAt_) {
      if (now < termAt_) return termAt_;
      ::kill(pid_, SIGTERM);
      killAt_ = now + seconds(killDelay);
    }
    if (killed_) return std::nullopt;
    if (now < *killAt_) return killAt_;
    ::kill(pid_, SIGKILL);
    killed_ = true;
    return std::nullopt;
  }

  bool expired() const { return killAt_.has_value(); }

 private:
  pid_t pid_;
  Clock::time_point termAt_;
  std::optional<Clock::time_point> killAt_;
  bool killed_ = false;
};

// A descriptor that polls readable once the child has ended; -1 where the kernel has none.
// Called through syscall(): glibc 2.36's <sys/pidfd.h> lacks C linkage for C++.
int processDescriptor(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

// Without a process descriptor the loop looks for the child's end this often.
constexpr int reapTickMilliseconds = 10;

}  // namespace

Result run(const Request& request) {
  std::vector<std::string> argumentTexts;
  argumentTexts.reserve(request.arguments.size() + 1);
  argumentTexts.push_back(request.executable);
  argumentTexts.insert(argumentTexts.end(), request.arguments.begin(), request.arguments.end());
  std::vector<std::string> environmentTexts;
  if (request.environment) environmentTexts = *request.environment;
  std::vector<char*> argv = nullTerminated(argumentTexts);
  std::vector<char*> envp = nullTerminated(environmentTexts);
  char* const* environment = request.environment ? envp.data() : environ;

  Started started = request.pseudoTerminal ? startInTerminal(request, argv.data(), environment)
                                           : startWithPipes(request, argv.data(), environment);
  Result result;
  if (started.failure) {
    result.startFailure = std::move(started.failure);
    return result;
  }

  const pid_t pid = started.pid;
  UniqueFd exitFd(processDescriptor(pid));
  Stream streams[2] = {{std::move(started.out), &result.out},
                       {std::move(started.err), &result.err}};
  std::vector<char> buffer(chunkSize);

  Timeout timeout(pid, Clock::now() + seconds(request.timeout));
  std::optional<Clock::time_point> settledAt;
  while (true) {
    const Clock::time_point now = Clock::now();
    std::optional<Clock::time_point> wake;
    if (settledAt) {
      if (now >= *settledAt || (!streams[0].fd.valid() && !streams[1].fd.valid())) break;
      wake = settledAt;
    } else {
      wake = timeout.advance(now);
    }
    int waitMilliseconds = millisecondsUntil(wake, now);
    if (!settledAt && !exitFd.valid()) {
      waitMilliseconds = waitMilliseconds < 0 ? reapTickMilliseconds
                                              : std::min(waitMilliseconds, reapTickMilliseconds);
    }

    pollfd polled[3];
    Stream* polledStreams[2];
    nfds_t streamCount = 0;
    for (Stream& stream : streams) {
      if (!stream.fd.valid()) continue;
      polledStreams[streamCount] = &stream;
      polled[streamCount++] = {stream.fd.get(), POLLIN, 0};
    }
    const bool pollExit = !settledAt && exitFd.valid();
    if (pollExit) polled[streamCount] = {exitFd.get(), POLLIN, 0};
    if (::poll(polled, streamCount + (pollExit ? 1 : 0), waitMilliseconds) < 0) continue;

    for (nfds_t i = 0; i < streamCount; ++i)
      if (polled[i].revents != 0) readChunk(*polledStreams[i], buffer);
    if (!settledAt && (!pollExit || polled[streamCount].revents != 0)) {
      if (const auto status = reap(pid)) {
        result.status = *status;
        settledAt = Clock::now() + seconds(request.settle);
        exitFd.reset();
      }
    }
  }
  result.timedOut = timeout.expired();

  for (Stream& stream : streams) drain(stream, buffer);
  return result;
}

std::optional<std::string> output(const std::string& executable,
                                  const std::vector<std::string>& arguments, double timeout) {
  Request request;
  request.executable = executable;
  request.arguments = arguments;
  request.standardError = StandardError::discard;
  request.timeout = timeout;
  Result result = run(request);
  if (result.startFailure || result.timedOut || result.status != 0) return std::nullopt;
  return std::move(result.out);
}

}  // namespace Subprocess
