/*
 * Swaps in a process-wide Qt message handler while an object lives and puts the previous one back
 * afterwards. Such a handler is a plain function without a user argument, so category and lines
 * are static and one capture can live at a time.
 */
#pragma once

#include <string>
#include <vector>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

// Collects the messages of one logging category, all levels on, while it lives.
class LogCapture {
 public:
  explicit LogCapture(const char* category) {
    category_ = category;
    QLoggingCategory::setFilterRules(QString("%1=true").arg(category));
    previous_ = qInstallMessageHandler(&LogCapture::handle);
  }
  ~LogCapture() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules({});
    lines_().clear();
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_(); }

 private:
  static std::vector<std::string>& lines_() {
    static std::vector<std::string> lines;
    return lines;
  }
  static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
    // Null is tested first because comparing a std::string with a null pointer is undefined.
    if (context.category && category_ == context.category)
      lines_().push_back(message.toStdString());
  }

  static inline std::string category_;
  QtMessageHandler previous_ = nullptr;
};
