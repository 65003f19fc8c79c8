#pragma once

#include <chrono>
#include <filesystem>

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

// The built app as a child process, started as a user would start it but on a home of its own:
// its home, settings and runtime folder inside `home`, offscreen, on the tests' private bus,
// with English texts and the app's debug lines on.
class AppProcess {
 public:
  explicit AppProcess(const std::filesystem::path& home, QStringList arguments = {},
                      QString program = TOVABROOK_PATH)
      : program_(std::move(program)), arguments_(std::move(arguments)) {
    std::filesystem::create_directories(home / "config");
    std::filesystem::create_directories(home / "run");
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString root = QString::fromStdString(home.string());
    environment.insert("TOVABROOK_HOME", root);
    environment.insert("HOME", root);
    environment.insert("XDG_CONFIG_HOME", root + "/config");
    environment.insert("XDG_DATA_HOME", root + "/data");
    environment.insert("XDG_RUNTIME_DIR", root + "/run");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LANGUAGE", "en");
    environment.insert("QT_LOGGING_RULES", "Tovabrook.*.debug=true");
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
  }

  ~AppProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(5000);
  }

  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;

  // Before `start`: the app runs without the variable, as outside the tests.
  void unset(const QString& name) {
    QProcessEnvironment environment = process_.processEnvironment();
    environment.remove(name);
    process_.setProcessEnvironment(environment);
  }

  // Before `start`: the app runs with the variable set so.
  void set(const QString& name, const QString& value) {
    QProcessEnvironment environment = process_.processEnvironment();
    environment.insert(name, value);
    process_.setProcessEnvironment(environment);
  }
  // Before `start`: relative paths are taken against this folder.
  void runIn(const std::filesystem::path& folder) {
    process_.setWorkingDirectory(QString::fromStdString(folder.string()));
  }
  // Before `start`: standard output and standard error are read apart.
  void separateChannels() { process_.setProcessChannelMode(QProcess::SeparateChannels); }

  void start() { process_.start(program_, arguments_); }
  bool running() const { return process_.state() != QProcess::NotRunning; }
  qint64 pid() const { return process_.processId(); }

  // The exit status once it ended within `limit`; -1 when it still runs or crashed.
  int exitCode(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    if (running() && !process_.waitForFinished(static_cast<int>(limit.count()))) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }

  // Waits until the output holds `text` at least `times` times.
  bool waitForOutput(const QString& text, qsizetype times = 1,
                     std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    QElapsedTimer timer;
    timer.start();
    while (output().count(text) < times) {
      if (timer.hasExpired(limit.count()) || !running()) return output().count(text) >= times;
      process_.waitForReadyRead(50);
    }
    return true;
  }

  // Everything it wrote so far, standard output and error together.
  const QString& output() {
    output_ += QString::fromUtf8(process_.readAll());
    return output_;
  }

  // With separate channels, what it wrote so far to each.
  const QString& standardOutput() {
    standardOutput_ += QString::fromUtf8(process_.readAllStandardOutput());
    return standardOutput_;
  }
  const QString& standardError() {
    standardError_ += QString::fromUtf8(process_.readAllStandardError());
    return standardError_;
  }

  // Only while it runs: the pid of a finished process reads 0, and kill(0, …) would signal the
  // whole process group, the test runner included.
  void signal(int number) {
    if (const auto id = pid(); id > 0) ::kill(static_cast<pid_t>(id), number);
  }

 private:
  QString program_;
  QStringList arguments_;
  QProcess process_;
  QString output_;
  QString standardOutput_;
  QString standardError_;
};
