/*
 * Carries a signal from its handler to the event loop over a pipe. The constructor makes the pipe,
 * publishes its write end, connects the notifier and only then installs the handlers; the
 * destructor restores the default actions before it closes the pipe.
 */
#include "App/QuitOnSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace {

// A signal handler can reach only static data; this is the one write end it uses.
volatile std::sig_atomic_t signalPipe = -1;

void onSignal(int) {
  // The write may change errno while the interrupted code still has to read its own.
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(signalPipe, &byte, 1);
  errno = savedErrno;
}

constexpr int quitSignals[] = {SIGTERM, SIGINT};

}  // namespace

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
  // Non-blocking, so that a full pipe cannot stall the handler and the loop in drain ends once the
  // pipe is empty.
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signalPipe = pipe_[1];
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignal::drain);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : quitSignals) ::sigaction(signal, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal() {
  if (pipe_[0] < 0) return;
  for (const int signal : quitSignals) std::signal(signal, SIG_DFL);
  signalPipe = -1;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void QuitOnSignal::drain() {
  char bytes[16];
  // Several signals may have left a byte each; all are taken before the one quit.
  while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  QCoreApplication::quit();
}
