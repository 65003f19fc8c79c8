#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

class QLocalSocket;

// One copy of the app per user. The first copy holds a lock file and listens on a local socket
// that only this user can reach; a later copy finds the lock held, asks the holder to reopen and
// ends. Taking the lock is the one test, so two copies started together cannot both win or both
// hand off.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Role {
    owner,       // this copy runs the app and hears reopen requests
    secondCopy,  // another copy holds the lock
    unguarded,   // the lock cannot be used here: this copy runs without the guard
  };

  SingleInstance(const std::filesystem::path& runtimeFolder, uid_t uid, QObject* parent = nullptr);

  // Takes the lock without waiting; the owner then listens. A lock left by a copy that died is
  // taken over.
  Role claim();

  // From a second copy: connects to the owner (retrying while it may not listen yet), sends
  // "reopen" and waits for its "ok". True when the owner answered.
  bool askOwnerToReopen(std::chrono::milliseconds connectFor = std::chrono::seconds(5),
                        std::chrono::milliseconds answerWithin = std::chrono::seconds(2));

  // The owner hears reopen requests; false when its socket could not be made.
  bool listening() const { return server_.isListening(); }

  static constexpr const char* reopenRequest = "reopen\n";
  static constexpr const char* reopenAnswer = "ok\n";

 signals:
  void reopenRequested();

 private:
  void accept();
  void read(QLocalSocket& socket, QByteArray& request);

  QLockFile lock_;
  QString socketPath_;
  QLocalServer server_;
};
