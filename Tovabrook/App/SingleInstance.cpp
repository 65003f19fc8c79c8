/*
 * Decides which copy of the app runs and lets a later one call it forward. claim comes first: an
 * owner then serves connections through accept and read, while a second copy calls
 * askOwnerToReopen, which blocks its thread until an answer or a time limit. Each connection
 * carries one line each way, and the owner's part ends in reopenRequested.
 */
#include "App/SingleInstance.h"

#include <memory>
#include <string>
#include <thread>

#include <QLocalSocket>
#include <QTimer>

namespace {

// A request is one short line; a peer that sends more, or nothing for this long, is dropped.
constexpr qint64 maxRequestBytes = 64;
constexpr int requestTimeoutMs = 2000;
constexpr auto connectRetryPause = std::chrono::milliseconds(50);

QString inFolder(const std::filesystem::path& folder, const std::string& name) {
  return QString::fromStdString((folder / name).string());
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& runtimeFolder, uid_t uid,
                               QObject* parent)
    : QObject(parent),
      lock_(inFolder(runtimeFolder, "tovabrook.lock")),
      socketPath_(inFolder(runtimeFolder, "tovabrook.reopen." + std::to_string(uid))) {
  // A lock is stale only when its holder is gone, never by age: a copy may run for weeks.
  lock_.setStaleLockTime(0);
  // Must be set before listen, which creates the socket with these permissions.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

// The old socket is removed only once the lock is held, so a running owner's socket is left alone.
// A failed listen still gives the owner role; listening() tells the difference.
SingleInstance::Role SingleInstance::claim() {
  if (!lock_.tryLock(0))
    return lock_.error() == QLockFile::LockFailedError ? Role::secondCopy : Role::unguarded;
  // A socket left by a copy that died would refuse the listen.
  QLocalServer::removeServer(socketPath_);
  server_.listen(socketPath_);
  return Role::owner;
}

bool SingleInstance::askOwnerToReopen(std::chrono::milliseconds connectFor,
                                      std::chrono::milliseconds answerWithin) {
  QLocalSocket socket;
  const auto giveUp = std::chrono::steady_clock::now() + connectFor;
  for (;;) {
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(static_cast<int>(connectRetryPause.count()))) break;
    // Returns the socket to its unconnected state so that the next round can connect again. The
    // time limit is tested after an attempt, so even a zero connectFor makes one.
    socket.abort();
    if (std::chrono::steady_clock::now() >= giveUp) return false;
    std::this_thread::sleep_for(connectRetryPause);
  }
  socket.write(reopenRequest);
  if (!socket.waitForBytesWritten(static_cast<int>(answerWithin.count()))) return false;
  QByteArray answer;
  // One deadline covers all the reads: with 2000 ms, a first piece after 1500 ms leaves 500 ms for
  // the rest.
  const auto answerBy = std::chrono::steady_clock::now() + answerWithin;
  while (!answer.contains('\n') && answer.size() < maxRequestBytes) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        answerBy - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !socket.waitForReadyRead(static_cast<int>(left.count()))) break;
    answer += socket.read(maxRequestBytes - answer.size());
  }
  return answer == reopenAnswer;
}

void SingleInstance::accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Shared with the lambda below, so that a request arriving in pieces gathers in one buffer per
    // connection.
    auto request = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this,
            [this, socket, request] { read(*socket, *request); });
    // With the socket as context, the timer does nothing once the socket has been deleted.
    QTimer::singleShot(requestTimeoutMs, socket, &QLocalSocket::abort);
    // Bytes may have arrived before readyRead was connected, and no further signal need come for
    // them.
    read(*socket, *request);
  }
}

void SingleInstance::read(QLocalSocket& socket, QByteArray& request) {
  request += socket.read(maxRequestBytes - request.size());
  const auto end = request.indexOf('\n');
  if (end < 0) {
    if (request.size() >= maxRequestBytes) socket.abort();
    return;
  }
  if (request.left(end + 1) == reopenRequest) {
    socket.write(reopenAnswer);
    // Sends the answer before the signal's receivers run, as they may take longer than the other
    // copy waits.
    socket.flush();
    emit reopenRequested();
  }
  socket.disconnectFromServer();
}
