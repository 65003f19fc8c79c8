#pragma once

#include <functional>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>

// Runs the main thread's events until the condition holds or the time (two seconds unless
// given) passes.
inline bool waitFor(const std::function<bool()>& condition, qint64 milliseconds = 2000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.hasExpired(milliseconds)) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Returns once everything `from` sent before has reached `to` and been handled on the main
// thread: the bus keeps one sender's messages in order, so a ping behind them is answered last.
inline bool settle(QDBusConnection& from, const QDBusConnection& to) {
  const QDBusPendingCall ping = from.asyncCall(
      QDBusMessage::createMethodCall(to.baseService(), "/", "org.freedesktop.DBus.Peer", "Ping"));
  const bool answered = waitFor([&] { return ping.isFinished(); });
  // A reply reaches its handler through up to three queued hops (pending call, watcher, the
  // handler's own queued slot), and one round of events runs only what was posted before it.
  for (int hop = 0; hop < 4; ++hop) QCoreApplication::processEvents();
  return answered && !ping.isError();
}
